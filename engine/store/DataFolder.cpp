#include "engine/store/DataFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace ocels {

namespace {
std::filesystem::path& overridePath() {
    static std::filesystem::path p;
    return p;
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Services started without a login environment still have a password entry.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return std::filesystem::temp_directory_path();
}
}  // namespace

std::filesystem::path DataFolder::Resolve() {
    if (!overridePath().empty()) return overridePath();
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "ocels";
    return HomeFolder() / ".local" / "share" / "ocels";
}

std::filesystem::path DataFolder::Path() {
    std::filesystem::path folder = Resolve();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Error("cannot create the data folder " + folder.string() + ": " + ec.message());
    return folder;
}

namespace {
// $<variable>/ocels, or ~/<fallback>/ocels; `sub` of an overridden data folder.
std::filesystem::path XdgFolder(const char* variable, const char* fallback, const char* sub) {
    if (!overridePath().empty()) return overridePath() / sub;
    if (const char* xdg = std::getenv(variable); xdg && *xdg == '/') return std::filesystem::path(xdg) / "ocels";
    return HomeFolder() / fallback / "ocels";
}
}  // namespace

std::filesystem::path DataFolder::CacheFolder() { return XdgFolder("XDG_CACHE_HOME", ".cache", "cache"); }

std::filesystem::path DataFolder::ConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config", "config"); }

std::filesystem::path DataFolder::StateFolder() { return XdgFolder("XDG_STATE_HOME", ".local/state", "state"); }

std::filesystem::path DataFolder::File(std::string_view name) { return Path() / name; }

void DataFolder::SetOverride(std::filesystem::path folder) { overridePath() = std::move(folder); }

}  // namespace ocels
