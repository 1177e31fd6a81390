#include "tests/support/EngineFixture.h"

namespace {
// Tests keep the console to warnings and errors.
const bool quiet = [] {
    ocels::Log::SetConsoleLevel(ocels::Log::Level::Warn);
    return true;
}();
}  // namespace
