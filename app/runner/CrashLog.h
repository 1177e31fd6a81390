#pragma once
// When the program crashes (a bad memory access, an abort, a bad instruction or a
// floating-point trap) it writes what it can to crash-<time>.log in the state folder
// ($XDG_STATE_HOME/ocels): the signal, the version and the call stack, and names the run's
// log beside it. Then it dies as it would have, with the same signal.
#include <filesystem>

namespace ocels {

class CrashLog {
public:
    CrashLog() = delete;

    // Creates `folder` and catches the crash signals from now on.
    static void Install(const std::filesystem::path& folder);
};

}  // namespace ocels
