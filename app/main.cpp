// Ocels: the desktop game by default, the same game without a window with --headless.
#include "app/WindowedApp.h"
#include "app/runner/CrashLog.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeLibrary.h"
#include "engine/platform/Application.h"
#include "engine/store/DataFolder.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

// The windowed game lives in the desktop module beside the program (see app/CMakeLists.txt).
int RunWindowedModule(const ocels::RunOptions& options) {
    std::error_code ec;
    const auto module = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / ocels::kDesktopModule;
    static ocels::RuntimeLibrary lib(module.c_str());
    ocels::RunWindowedFn run = nullptr;
    lib.Get(run, ocels::kRunWindowedSymbol);
    if (auto problem = lib.Problem(); !problem.empty()) {
        std::cerr << "ocels: the desktop front end is missing (" << problem << "); try --headless\n";
        return 1;
    }
    return run(options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    // A restart from inside the game starts the program again with this command line.
    ocels::Application::SetCommandLine(argc, argv);
    ocels::RunOptions options;
    int exitCode = 0;
    if (!ocels::ParseCommandLine(argc, argv, options, exitCode, std::cout, std::cerr)) return exitCode;
    // The run's log and, should it crash, its report: in the state folder.
    if (!options.dataDir.empty()) ocels::DataFolder::SetOverride(options.dataDir);
    const auto state = ocels::DataFolder::StateFolder();
    ocels::CrashLog::Install(state);
    std::error_code ec;
    std::filesystem::remove(state / "ocels.log", ec);
    ocels::Log::ToFile((state / "ocels.log").string());
    exitCode = options.headless ? ocels::RunHeadless(options, std::cout, std::cerr) : RunWindowedModule(options);
    // Only after the engine, its window and its stores have shut down.
    if (auto error = ocels::Application::RelaunchIfRequested()) std::cerr << "ocels: " << *error << "\n";
    return exitCode;
}
