// Every sound the game plays must exist in the sound manifest: the named ones in the code,
// and whatever the game asks for while it really plays (names built at run time included).
#include "app/runner/HeadlessApp.h"
#include "engine/audio/SoundManifest.h"
#include "engine/core/Log.h"
#include "rules/GlobalState.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace ocels {
namespace {

TEST(SoundUseTest, EverySoundNamedInTheCodeIsInTheManifest) {
    const std::string root = OCELS_SOURCE_DIR;
    std::string error;
    auto manifest = SoundManifest::Load(root + "/assets/sounds/manifest.json", &error);
    ASSERT_TRUE(manifest) << error;
    // PlaySound("group", "variation", ...) and the 3D forms, whose second argument is a transform.
    const std::regex call(R"re(Audio::PlaySound(\w*)\(\s*"([^"]+)"(\s*,\s*"([^"]*)")?)re");
    // In a match, group 1 is what follows PlaySound in the function's name, group 2 the sound
    // group, and group 4 the variation if it is a literal. Counts calls, not different sounds.
    int checked = 0;
    for (const char* folder : {"rules", "game", "monsters", "player", "effects", "props", "economy", "storage",
                               "menus", "services", "content", "app", "engine/fpc"}) {
        // Iterating over a folder that does not exist would throw, so such a name in the list is
        // passed over.
        if (!std::filesystem::exists(root + "/" + folder)) continue;
        for (auto& entry : std::filesystem::recursive_directory_iterator(root + "/" + folder)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The whole file is searched as one string, so a call broken over several lines still
            // matches. The match iterators point into this string, which therefore has to outlive
            // the loop.
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
                // For example, PlaySound("Doors", "Creak") gives the group Doors and the variation
                // Creak. With a longer function name, or a second argument that is no literal, the
                // variation stays empty and just the group is looked up.
                const std::string group = (*it)[2], variation = (*it)[1].str().empty() ? (*it)[4].str() : "";
                const SoundGroup* g = manifest->FindGroup(group);
                EXPECT_NE(g, nullptr) << entry.path().filename() << " plays group '" << group << "'";
                if (g && !variation.empty()) {
                    EXPECT_NE(g->Find(variation), nullptr)
                        << entry.path().filename() << " plays '" << group << "/" << variation << "'";
                }
                ++checked;
            }
        }
    }
    // Without this, a pattern that no longer fits the code would find no calls and the test would
    // pass having checked nothing.
    EXPECT_GT(checked, 10) << "the scan found the game's sound calls";
}

// Whole games and the scenarios: the audio package warns once about anything it lacks.
TEST(SoundUseTest, PlayingTheGameAsksForNoMissingSound) {
    Log::SetConsoleLevel(Log::Level::Error);
    // Set up before the first launch, so one capture gathers the lines of all the runs below.
    Log::Capture log;
    // Each launch gets cleared process state and its own data folder, so nothing saved by one
    // scenario changes which sounds the next one asks for.
    auto run = [](RunOptions o) {
        test::ResetProcessState();
        test::TempDir data("ocels-sound-use");
        o.headless = true;
        o.dataDir = data.path().string();
        std::ostringstream out, err;
        return RunHeadless(o, out, err);
    };
    const std::string scenarios = std::string(OCELS_SOURCE_DIR) + "/tests/app/scenarios/";
    for (const char* name : {"mansion_rizuzi.txt", "mansion_doors.txt", "mansion_view.txt", "mansion_charlie.txt",
                             "mansion_dog.txt", "mansion_halloween.txt"}) {
        RunOptions o;
        o.seed = 4;
        o.script = scenarios + name;
        EXPECT_EQ(run(o), 0) << name;
    }
    RunOptions bot;
    bot.autoplay = true;
    bot.level = "Mansion";
    bot.monster = "Rizuzi";
    bot.difficulty = "Normal";
    bot.seed = 1;
    // The exit code is left unchecked, unlike that of the scenarios: this run only adds log lines
    // for the loop below.
    run(bot);
    for (const auto& [level, line] : log.Lines()) {
        // A missing sound is recognised by these phrases alone, so they have to follow the wording
        // of the audio package's warnings.
        EXPECT_EQ(line.find("sound group '"), std::string::npos) << line;
        EXPECT_EQ(line.find("sound clip '"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace ocels
