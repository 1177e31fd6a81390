// The desktop's options reached the way a player reaches them in a game: through the pause
// menu, written to the options file the moment they change.
#include "tests/app/ScenarioDumps.h"

#include <fstream>
#include <sstream>

namespace ocels {
namespace {

TEST(DesktopOptionsScenario, ThePauseMenuOpensTheOptionsAndTheFileFollowsAtOnce) {
    test::TempDir data("ocels-options");
    test::RunScenarioDumpsIn(data.path().string(), "desktop_options_in_game.txt", 7);
    std::ifstream in(data.path() / "config" / "ocels.conf");
    std::stringstream file;
    file << in.rdbuf();
    EXPECT_NE(file.str().find("captions = true"), std::string::npos) << file.str();
    EXPECT_NE(file.str().find("invertY = true"), std::string::npos);
    EXPECT_NE(file.str().find("reducedFlicker = false"), std::string::npos);
}

}  // namespace
}  // namespace ocels
