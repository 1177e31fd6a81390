#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {
// Tests keep the console to warnings and errors.
const bool quiet = [] {
    ocels::Log::SetConsoleLevel(ocels::Log::Level::Warn);
    return true;
}();

// Whatever a test saves without choosing a folder lands in a folder of this run, never in
// the player's own data folder; it goes when the run ends.
std::string& runDataHome() {
    static std::string path;
    return path;
}
const bool ownDataHome = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "ocels-tests-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    runDataHome() = pattern;
    setenv("XDG_DATA_HOME", pattern.c_str(), 1);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(runDataHome(), ec);
    });
    return true;
}();
}  // namespace
