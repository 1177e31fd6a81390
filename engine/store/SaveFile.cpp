/*
 * Keeps one typed value per file, as a JSON object with a single member whose key names the type.
 * A save is encoded, written and synced to a ".tmp" sibling, the current file is linked as ".bak",
 * and the new one is then renamed over it. A load reads the file, decodes it and checks the type,
 * then turns to the backup when the file gives no value of that type; a file that exists but is no
 * use is moved aside. Failures come back as false or an empty optional and go to the log, with one
 * flag shared by all paths to limit repeated errors.
 */
#include "engine/store/SaveFile.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace ocels {

namespace {

using Value = SaveFile::Value;
using Json = nlohmann::json;

// The key that names each alternative of Value, in the variant's order.
constexpr const char* kTypeNames[] = {"bool list", "int list", "float list", "string list", "int", "float"};
// This checks only the count. Encode takes its key from this table by variant index while Decode
// compares literal names, so a new or renamed type must be changed in both, and the table's order
// must follow the variant.
static_assert(std::size(kTypeNames) == std::variant_size_v<Value>);

// Set by the first failed value save and cleared by the next one that succeeds, whichever files
// they concern.
bool s_unwritableReported = false;

std::string ErrnoText() { return std::strerror(errno); }

// Refuses instead of converting: 3000000000 is outside the int range and 2.0 is not stored as an
// integer, so both give nothing.
std::optional<int> IntOf(const Json& j) {
    if (!j.is_number_integer()) return std::nullopt;
    const auto v = j.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

// Whole numbers are accepted too, so a hand-written 3 reads as 3.0f.
std::optional<float> FloatOf(const Json& j) {
    if (!j.is_number()) return std::nullopt;
    return static_cast<float>(j.get<double>());
}

// One element of the wrong kind refuses the whole list: [1, "x", 3] read as ints gives nothing,
// not [1, 3]. An empty array is a valid, empty list.
template <class T, class Read>
std::optional<Value> ListOf(const Json& j, Read read) {
    if (!j.is_array()) return std::nullopt;
    std::vector<T> out;
    out.reserve(j.size());
    for (const auto& e : j) {
        auto v = read(e);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return Value(std::move(out));
}

enum class Read { Ok, Missing, Damaged };

// The value is set only with Ok and the reason only with Damaged; Pick relies on the first when it
// dereferences the value.
struct ReadResult {
    Read status = Read::Missing;
    std::optional<Value> value;
    std::string why;
};

ReadResult ReadFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a file that does not exist counts as Missing. Any other open error is Damaged,
        // which makes Load try to move the file aside.
        if (errno == ENOENT) return {Read::Missing, std::nullopt, {}};
        return {Read::Damaged, std::nullopt, "unreadable: " + ErrnoText()};
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The text is taken before close, which may overwrite errno.
            std::string why = "unreadable: " + ErrnoText();
            ::close(fd);
            return {Read::Damaged, std::nullopt, why};
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    auto value = SaveFile::Decode(text);
    if (!value) return {Read::Damaged, std::nullopt, text.empty() ? "empty" : "not a saved value (cut short?)"};
    return {Read::Ok, std::move(value), {}};
}

// The stamp is precise to the second, so a second damaged copy within the same second gets "-2",
// then "-3". A failed rename is only logged and the caller carries on.
void MoveAside(const std::filesystem::path& path, const std::string& why) {
    const std::string stamp = Clock::LocalText("%Y%m%d-%H%M%S");
    std::filesystem::path aside = path;
    aside += ".damaged-" + stamp;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = path;
        aside += ".damaged-" + stamp + "-" + std::to_string(n);
    }
    std::filesystem::rename(path, aside, ec);
    if (ec)
        Log::Error("the save file " + path.string() + " is damaged (" + why + ") and cannot be moved aside: " +
                   ec.message());
    else
        Log::Error("the save file " + path.string() + " is damaged (" + why + "); moved to " + aside.string());
}

// A write may take only part of the data: if 4096 of 10000 bytes go through, the next round starts
// at offset 4096. A signal that interrupts it is simply retried.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path p = path;
    p += suffix;
    return p;
}

// Keeps the file being replaced as the backup, when it holds a good value: a hard link
// renamed into place, so the backup is always whole and the file itself never missing.
void KeepBackup(const std::filesystem::path& path) {
    // Without this check a damaged file would replace the last good backup.
    if (ReadFile(path).status != Read::Ok) return;
    const auto backup = WithSuffix(path, ".bak");
    const auto staging = WithSuffix(path, ".bak.tmp");
    ::unlink(staging.c_str());
    // link refuses an existing target, hence the unlink of any leftover first and the separate
    // staging name. A leftover can arise without a crash: when ".bak" is already a link to this
    // same file, rename does nothing and leaves the staging name behind.
    if (::link(path.c_str(), staging.c_str()) != 0) {
        Log::Warn("no backup kept of " + path.string() + ": " + ErrnoText());
        return;
    }
    if (::rename(staging.c_str(), backup.c_str()) != 0) {
        Log::Warn("no backup kept of " + path.string() + ": " + ErrnoText());
        ::unlink(staging.c_str());
    }
}

// Returns false in every case so that callers can return its result directly. The first failure is
// logged as an error, later ones at debug level until a save succeeds.
bool Fail(const std::filesystem::path& path, const std::string& why) {
    const std::string line = "the save file " + path.string() + " cannot be written (" + why + ")";
    if (!s_unwritableReported) {
        Log::Error(line + "; this run keeps its progress in memory only");
        s_unwritableReported = true;
    } else {
        Log::Debug(line);
    }
    return false;
}

// Writes `text` beside `path` as "<path>.tmp", flushed to the disk; false with the reason.
bool StageTemp(const std::filesystem::path& path, const std::string& text, std::string& why) {
    const auto temp = WithSuffix(path, ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = ErrnoText();
        return false;
    }
    // The sync must come before the rename in PutInPlace; otherwise a power failure could leave
    // the final name on a file whose contents never reached the disk.
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
        why = ErrnoText();
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    // Some file systems report a delayed write error only at close, so the staged file is not
    // trusted until this succeeds.
    if (::close(fd) != 0) {
        why = ErrnoText();
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// Renames the staged file over `path` and syncs the folder; false with the reason.
bool PutInPlace(const std::filesystem::path& path, std::string& why) {
    const auto temp = WithSuffix(path, ".tmp");
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        why = ErrnoText();
        ::unlink(temp.c_str());
        return false;
    }
    // The rename lives in the folder: until the folder is synced a crash may undo it.
    if (!SyncFolder(path.parent_path())) Log::Warn("cannot sync the folder of " + path.string() + ": " + ErrnoText());
    return true;
}

bool WriteValue(const std::filesystem::path& path, const Value& value) {
    std::string why;
    // Staging comes first so that a full disk leaves both the current file and its backup
    // untouched. A backup that cannot be made only logs a warning and does not stop the save.
    if (!StageTemp(path, SaveFile::Encode(value), why)) return Fail(path, why);
    KeepBackup(path);
    if (!PutInPlace(path, why)) return Fail(path, why);
    s_unwritableReported = false;
    return true;
}

template <class T>
std::optional<T> Pick(const ReadResult& r, std::string& why) {
    if (r.status != Read::Ok) {
        why = r.why;
        return std::nullopt;
    }
    // No conversion takes place: a file holding {"int":5} gives nothing when a float is asked for,
    // and the reason names the type found.
    if (const T* v = std::get_if<T>(&*r.value)) return *v;
    why = std::string("holds a ") + kTypeNames[r.value->index()] + ", not the value expected";
    return std::nullopt;
}

}  // namespace

// Writes the text as it is, with the same staging and rename as a value but without a backup or
// the shared failure flag. The error string is touched only on failure.
bool SaveFile::WriteText(const std::filesystem::path& path, const std::string& text, std::string* error) {
    std::string why;
    if (StageTemp(path, text, why) && PutInPlace(path, why)) return true;
    if (error) *error = why;
    return false;
}

// Leading slashes are dropped, so "/scores" and "scores" name the same file.
std::filesystem::path SaveFile::PathOf(std::string_view name) {
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    return DataFolder::File(name);
}

// The int 5 becomes {"int":5} and a newline, which the parser skips as whitespace.
std::string SaveFile::Encode(const Value& value) {
    Json j = Json::object();
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::vector<bool>>) {
                // Elements of a bool vector are proxy objects, so each is copied to a real bool
                // before it goes into the JSON.
                Json list = Json::array();
                for (bool b : v) list.push_back(b);
                j[kTypeNames[value.index()]] = std::move(list);
            } else {
                j[kTypeNames[value.index()]] = v;
            }
        },
        value);
    return j.dump() + "\n";
}

std::optional<SaveFile::Value> SaveFile::Decode(std::string_view text) {
    // The last argument turns exceptions off, so bad text gives a discarded value. An object with
    // two members, such as {"int":1,"float":2}, is refused as well.
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || j.size() != 1) return std::nullopt;
    const std::string& type = j.begin().key();
    const Json& v = j.begin().value();
    if (type == "bool list")
        return ListOf<bool>(v, [](const Json& e) { return e.is_boolean() ? std::optional<bool>(e.get<bool>()) : std::nullopt; });
    if (type == "int list") return ListOf<int>(v, IntOf);
    if (type == "float list") return ListOf<float>(v, FloatOf);
    if (type == "string list")
        return ListOf<std::string>(
            v, [](const Json& e) { return e.is_string() ? std::optional<std::string>(e.get<std::string>()) : std::nullopt; });
    if (type == "int") {
        auto i = IntOf(v);
        return i ? std::optional<Value>(*i) : std::nullopt;
    }
    if (type == "float") {
        auto f = FloatOf(v);
        return f ? std::optional<Value>(*f) : std::nullopt;
    }
    return std::nullopt;
}

template <class T>
std::optional<T> SaveFile::Load(std::string_view name) {
    const auto path = PathOf(name);
    const auto backup = WithSuffix(path, ".bak");
    std::string why;
    const ReadResult main = ReadFile(path);
    if (auto v = Pick<T>(main, why)) return v;
    // This also covers a file that decoded well but holds another type. Once it is moved, the next
    // save finds no current file to link and so leaves the existing backup alone.
    if (main.status != Read::Missing) MoveAside(path, why);
    const ReadResult kept = ReadFile(backup);
    if (auto v = Pick<T>(kept, why)) {
        Log::Warn("the save file " + path.string() + (main.status == Read::Missing ? " is missing" : " was damaged") +
                  "; its backup is used");
        return v;
    }
    if (kept.status != Read::Missing) MoveAside(backup, why);
    return std::nullopt;
}

template <class T>
bool SaveFile::Save(std::string_view name, const T& value) {
    const auto path = PathOf(name);
    // The JSON library writes NaN and infinity as null, which FloatOf refuses, so such a file
    // would read back as damaged. Refusing here keeps the earlier value on disk.
    if constexpr (std::is_same_v<T, float>) {
        if (!std::isfinite(value)) {
            Log::Error("not saving " + path.string() + ": the value is not a finite number");
            return false;
        }
    } else if constexpr (std::is_same_v<T, std::vector<float>>) {
        for (float f : value)
            if (!std::isfinite(f)) {
                Log::Error("not saving " + path.string() + ": the list holds a number that is not finite");
                return false;
            }
    }
    return WriteValue(path, Value(value));
}

void SaveFile::ResetReportsForTests() { s_unwritableReported = false; }

// The template bodies live in this source file, so other files can link only against the types
// listed here; a new type needs both a Load and a Save line.
template std::optional<std::vector<bool>> SaveFile::Load(std::string_view);
template std::optional<std::vector<int>> SaveFile::Load(std::string_view);
template std::optional<std::vector<float>> SaveFile::Load(std::string_view);
template std::optional<std::vector<std::string>> SaveFile::Load(std::string_view);
template std::optional<int> SaveFile::Load(std::string_view);
template std::optional<float> SaveFile::Load(std::string_view);
template bool SaveFile::Save(std::string_view, const std::vector<bool>&);
template bool SaveFile::Save(std::string_view, const std::vector<int>&);
template bool SaveFile::Save(std::string_view, const std::vector<float>&);
template bool SaveFile::Save(std::string_view, const std::vector<std::string>&);
template bool SaveFile::Save(std::string_view, const int&);
template bool SaveFile::Save(std::string_view, const float&);

}  // namespace ocels
