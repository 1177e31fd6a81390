// Ocels: the desktop game by default, the same game without a window with --headless.
#include "app/WindowedApp.h"

#include <iostream>

int main(int argc, char** argv) {
    ocels::RunOptions options;
    int exitCode = 0;
    if (!ocels::ParseCommandLine(argc, argv, options, exitCode, std::cout, std::cerr)) return exitCode;
    if (options.headless) return ocels::RunHeadless(options, std::cout, std::cerr);
    return ocels::RunWindowed(options, std::cout, std::cerr);
}
