#include "engine/store/ConfigFile.h"

#include "engine/core/Log.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

namespace ocels {

namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

bool IsName(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-')) return false;
    return true;
}

}  // namespace

std::vector<ConfigEntry> ConfigFile::Read(const std::filesystem::path& path, std::vector<std::string>& problems) {
    std::vector<ConfigEntry> entries;
    std::ifstream in(path);
    if (!in) return entries;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        const auto eq = line.find('=');
        const std::string where = path.string() + ":" + std::to_string(number) + ": ";
        if (eq == std::string::npos) {
            problems.push_back(where + "expected 'name = value', found '" + line + "'");
            continue;
        }
        std::string name = Trim(line.substr(0, eq));
        std::string value = Trim(line.substr(eq + 1));
        if (!IsName(name)) {
            problems.push_back(where + "'" + name + "' is not an option name");
            continue;
        }
        entries.push_back({std::move(name), std::move(value), number});
    }
    return entries;
}

bool ConfigFile::Write(const std::filesystem::path& path, const std::string& header,
                       const std::vector<std::pair<std::string, std::string>>& entries) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ostringstream text;
    std::istringstream lines(header);
    for (std::string l; std::getline(lines, l);) text << "# " << l << "\n";
    text << "\n";
    for (const auto& [name, value] : entries) text << name << " = " << value << "\n";
    // A half-written file must never replace a good one: write beside it, then rename.
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << text.str();
        if (!out.flush()) {
            Log::Error("cannot write " + temp.string());
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        Log::Error("cannot replace " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace ocels
