#pragma once
// Small save files in the data folder, one value each (a list of bool, int, float or
// string, or one int or float). The text is a JSON object naming the value's type, so a
// file read back gives exactly the value written, an empty list included.
//
// Writes are crash-safe: the value goes to a temporary file in the same folder, which is
// flushed and synced, then renamed over the old file, and the folder is synced; the old
// file is kept beside it as "<name>.bak". A damaged file (unreadable, cut short, not the
// expected type) is logged and moved aside to "<name>.damaged-<time>", and the backup
// stands in for it. A folder that cannot be written is reported once; the owners then go
// on with their values in memory.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ocels {

class SaveFile {
public:
    SaveFile() = delete;

    // The value stored under `name` ("/savedGame99.gd": a leading slash is allowed),
    // or nothing when neither the file nor its backup holds a good one.
    template <class T>
    static std::optional<T> Load(std::string_view name);
    // Replaces the whole file with `value`; false (logged) when it could not be written.
    template <class T>
    static bool Save(std::string_view name, const T& value);

    // Writes `text` to `path` (anywhere) as crash-safely as a save file, without a backup;
    // false with the reason in `error` when given.
    static bool WriteText(const std::filesystem::path& path, const std::string& text, std::string* error = nullptr);

    // The file `name` in the data folder.
    static std::filesystem::path PathOf(std::string_view name);

    // The text a value is stored as, and back (nothing for text that is not one).
    using Value = std::variant<std::vector<bool>, std::vector<int>, std::vector<float>, std::vector<std::string>,
                               int, float>;
    static std::string Encode(const Value& value);
    static std::optional<Value> Decode(std::string_view text);

    // Forgets that an unwritable folder was reported (tests).
    static void ResetReportsForTests();
};

}  // namespace ocels
