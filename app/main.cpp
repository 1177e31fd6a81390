// Ocels: the desktop game by default, the same game without a window with --headless.
#include "app/runner/HeadlessApp.h"

#include <iostream>

int main(int argc, char** argv) {
    ocels::RunOptions options;
    int exitCode = 0;
    if (!ocels::ParseCommandLine(argc, argv, options, exitCode, std::cout, std::cerr)) return exitCode;
    if (options.headless) return ocels::RunHeadless(options, std::cout, std::cerr);
    // The window comes with the desktop front end; until then the game runs headless.
    std::cerr << "ocels: the desktop front end is not built yet; running headless\n";
    return ocels::RunHeadless(options, std::cout, std::cerr);
}
