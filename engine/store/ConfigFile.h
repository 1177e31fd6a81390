#pragma once
// A settings file a person edits by hand: one "name = value" a line, '#' starts a comment,
// blank lines are fine. Reading reports each line it cannot use as "file:line: why" and
// goes on with the next; writing replaces the file atomically, keeping a header comment.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ocels {

struct ConfigEntry {
    std::string name;
    std::string value;
    int line = 0;  // where it stood in the file (0 for entries not read from one)
};

class ConfigFile {
public:
    ConfigFile() = delete;

    // The entries of `path`, in file order; `problems` gets one "file:line: why" for each
    // line that is not a "name = value". A missing file gives nothing and no problem.
    static std::vector<ConfigEntry> Read(const std::filesystem::path& path, std::vector<std::string>& problems);
    // Writes `entries` (name, value) under the comment `header`; false (logged) on failure.
    static bool Write(const std::filesystem::path& path, const std::string& header,
                      const std::vector<std::pair<std::string, std::string>>& entries);
};

}  // namespace ocels
