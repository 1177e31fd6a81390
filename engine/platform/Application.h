#pragma once
// Facts about the running program, and starting it afresh.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

class Application {
public:
    // The version string set by the build ("0.1.0").
    static std::string_view version();

    // Remembers the command line the program was started with (main calls it first).
    static void SetCommandLine(int argc, char** argv);
    // Asks for a fresh start of the program with the same command line: the engine quits at
    // the end of this frame and the front end calls RelaunchIfRequested once it has shut
    // down. Why not, when the relaunch cannot be asked for (no command line, no engine).
    static std::optional<std::string> Relaunch();
    static bool relaunchRequested();
    // Tests: forgets a request.
    static void ClearRelaunchRequest();
    // Replaces this process with the fresh start when one was asked for. Returns nothing
    // when none was asked for; otherwise it returns only on failure, with why.
    static std::optional<std::string> RelaunchIfRequested();

    // Whether the screen may dim and sleep while the game runs (a phone's wake lock; the
    // desktop front end turns its screen saver off while it is set).
    static void SetScreenNeverSleeps(bool never) { screenNeverSleeps_ = never; }
    static bool screenNeverSleeps() { return screenNeverSleeps_; }

private:
    static inline bool screenNeverSleeps_ = false;
    static inline std::vector<std::string> commandLine_;
    static inline bool relaunchRequested_ = false;
};

}  // namespace ocels
