#pragma once
// The game in a window: the same start as a headless run, drawn and heard by the desktop front end.
#include "app/runner/HeadlessApp.h"

#include <iosfwd>

namespace ocels {

// Returns the exit code: 0, 1 when no window opens, 2 for bad input or a failed screenshot.
int RunWindowed(const RunOptions& options, std::ostream& out, std::ostream& err);

// The module file beside the program that holds RunWindowed, and its entry under a plain
// name for the program to look up.
inline constexpr const char* kDesktopModule = "libocels-desktop.so";
inline constexpr const char* kRunWindowedSymbol = "ocels_run_windowed";
using RunWindowedFn = int (*)(const RunOptions&, std::ostream&, std::ostream&);

}  // namespace ocels
