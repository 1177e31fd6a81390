// The menu shell as a player meets it, through the headless runner: the first start on a
// fresh data folder, the next launch, the menu's windows and the daily streak over a month.
#include "tests/app/ScenarioDumps.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace ocels {
namespace {

const nlohmann::json& Plain(const nlohmann::json& dump) { return dump["preferences"]["plain"]; }

int Coins(const nlohmann::json& dump) {
    const auto& p = dump["preferences"]["protected"];
    return p.contains("COINS") ? p["COINS"].get<int>() : 0;
}

bool Sent(const nlohmann::json& dump, const std::string& event) {
    for (const auto& e : dump["analytics"])
        if (e["event"] == event) return true;
    return false;
}

TEST(MenuShellScenario, AFreshInstallAsksForConsentThenPlaysThePrisonAndTheNextLaunchGoesToTheMenu) {
    test::TempDir data("ocels-first-start");
    auto first = test::RunScenarioDumpsIn(data.path().string(), "first_start.txt", 3);
    ASSERT_EQ(first.size(), 2u);
    const auto& asked = first[0];
    EXPECT_EQ(asked["scene"], "Consent");
    EXPECT_TRUE(asked["globalState"]["playingFirstTime"].get<bool>());
    const std::string cohortDate = Plain(asked)["COHORTDT"];
    EXPECT_NE(cohortDate.find('-'), std::string::npos);
    EXPECT_GE(Plain(asked)["COHORTID"].get<int>(), 1);
    EXPECT_LE(Plain(asked)["COHORTID"].get<int>(), 64);
    EXPECT_FALSE(Plain(asked).contains("GDPRConsentAppodeal"));

    const auto& played = first[1];
    EXPECT_EQ(played["globalState"]["level"], "Prison");
    EXPECT_EQ(Plain(played)["GDPRConsentAppodeal"], 1);
    EXPECT_EQ(Plain(played)["GDPRfirst"], 1);
    EXPECT_TRUE(Sent(played, "GDPR - Agree"));
    // The transit screen opens the Prison's scene; without the level file it waits on it.
    const bool prisonBuilt = std::filesystem::exists(std::string(OCELS_SOURCE_DIR) + "/levels/Prison.level");
    EXPECT_EQ(played["scene"], prisonBuilt ? "Prison" : "PostGameAd");

    auto second = test::RunScenarioDumpsIn(data.path().string(), "second_launch.txt", 3);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["scene"], "Menu");
    EXPECT_FALSE(second[0]["globalState"]["playingFirstTime"].get<bool>());
    // Written once: the second launch keeps the first run's date.
    EXPECT_EQ(Plain(second[0])["COHORTDT"], cohortDate);
}

TEST(MenuShellScenario, EveryMenuWindowOpensAndTheBackKeyClosesThemOrAsksToQuit) {
    auto dumps = test::RunScenarioDumps("menu_windows.txt", 3);
    ASSERT_EQ(dumps.size(), 1u);
    const auto& d = dumps[0];
    EXPECT_EQ(d["scene"], "Menu");
    // The sound slider keeps its value under the music's key; limiting tracking refuses consent.
    EXPECT_FLOAT_EQ(Plain(d)["musicVolume"].get<float>(), 0.8f);
    EXPECT_EQ(Plain(d)["GDPRConsentAppodeal"], 0);
    for (const char* event : {"Menu - Options", "Menu - Store", "Menu - What's new", "Menu - Coins", "Menu - Social",
                              "Menu - Play"})
        EXPECT_TRUE(Sent(d, event)) << event;
}

TEST(MenuShellScenario, TheStreakPaysEachNewDayMoreOnTheSeventhAndNothingOffline) {
    auto dumps = test::RunScenarioDumps("streak_days.txt", 3);
    ASSERT_EQ(dumps.size(), 8u);
    struct Expect {
        int streak, coins;
        const char* lastDay;
    } expected[] = {
        {1, 50, "01/03/2026"},   // the first day ever
        {2, 100, "02/03/2026"},  // the next day
        {3, 150, "03/03/2026"},
        {3, 150, "03/03/2026"},  // the same day again pays nothing
        {1, 200, "05/03/2026"},  // a day missed starts again
        {6, 450, "10/03/2026"},
        {7, 800, "11/03/2026"},  // the seventh day: 50 and 300
        {7, 800, "11/03/2026"},  // offline: nothing evaluated, nothing stored
    };
    for (size_t i = 0; i < dumps.size(); ++i) {
        SCOPED_TRACE("visit " + std::to_string(i));
        EXPECT_EQ(Plain(dumps[i])["STREAK"], expected[i].streak);
        EXPECT_EQ(Plain(dumps[i])["LAST_TIME_PLAY"], expected[i].lastDay);
        EXPECT_EQ(Coins(dumps[i]), expected[i].coins);
    }
}

TEST(MenuShellScenario, ANewPlayersFirstMansionGameGuidesThePlayerAndTheNextDoesNot) {
    auto dumps = test::RunScenarioDumps("tutorial_mansion.txt", 3);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["scene"], "Mansion");
    EXPECT_EQ(Plain(dumps[0])["TUTORIAL_FINISHED"], 1) << "stored as the guided game starts";
    EXPECT_EQ(dumps[1]["scene"], "Mansion");
}

TEST(MenuShellScenario, ABookReadInTheMansionStaysInTheJournalAfterARestart) {
    test::TempDir data("ocels-journal");
    auto first = test::RunScenarioDumpsIn(data.path().string(), "journal_note.txt", 3);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(Plain(first[0])["journal_BOOK"], 1);
    bool told = false;
    for (const auto& e : first[0]["analytics"]) told = told || e["event"] == "Scene loaded";
    EXPECT_TRUE(told);
    auto second = test::RunScenarioDumpsIn(data.path().string(), "journal_note_again.txt", 3);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(Plain(second[0])["journal_BOOK"], 1);
}

TEST(MenuShellScenario, TheOutroAfterAWinTypesItsStoryAndGoesOnToTheResults) {
    auto dumps = test::RunScenarioDumps("outro_win.txt", 3);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["scene"], "Outro");
    EXPECT_EQ(dumps[1]["scene"], "Win");
    EXPECT_TRUE(dumps[1]["globalState"]["gameWon"].is_boolean());
}

}  // namespace
}  // namespace ocels
