#include "engine/platform/Application.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#ifndef OCELS_VERSION
#define OCELS_VERSION "0.0.0"
#endif

namespace ocels {

std::string_view Application::version() { return OCELS_VERSION; }

void Application::SetCommandLine(int argc, char** argv) {
    commandLine_.assign(argv, argv + argc);
}

std::optional<std::string> Application::Relaunch() {
    if (commandLine_.empty()) return "the program's command line is not known";
    if (!Engine::Exists()) return "no engine is running";
    relaunchRequested_ = true;
    Log::Info("relaunch asked for; the engine stops at the end of this frame");
    Engine::Current().Quit();
    return std::nullopt;
}

bool Application::relaunchRequested() { return relaunchRequested_; }
void Application::ClearRelaunchRequest() { relaunchRequested_ = false; }

std::optional<std::string> Application::RelaunchIfRequested() {
    if (!relaunchRequested_) return std::nullopt;
    relaunchRequested_ = false;
    std::vector<char*> args;
    for (auto& a : commandLine_) args.push_back(a.data());
    args.push_back(nullptr);
    // The running binary itself, whatever directory or name it was started by.
    execv("/proc/self/exe", args.data());
    return std::string("relaunch failed: ") + std::strerror(errno);
}

}  // namespace ocels
