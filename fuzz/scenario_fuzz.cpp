// The scenario parser on arbitrary text, with every step of the game registered.
#include "fuzz/FuzzGame.h"
#include "app/runner/Scenario.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ocels;
    fuzz::TheGame();
    std::string error;
    auto scenario = ParseScenario(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt", error);
    if (!scenario && error.rfind("fuzz.txt:", 0) != 0) __builtin_trap();  // every error names its line
    return 0;
}
