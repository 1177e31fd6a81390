#pragma once
// The game in a window: the same start as a headless run, drawn and heard by the desktop front end.
#include "app/runner/HeadlessApp.h"

#include <iosfwd>

namespace ocels {

// Returns the exit code: 0, 1 when no window opens, 2 for bad input or a failed screenshot.
int RunWindowed(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace ocels
