/*
 * Exercises the local profile, achievements and leaderboards against preferences held in memory.
 * SignIn turns the callback interface into a plain result, and the tests then unlock, submit and
 * read back through the same service object. Achievements have to survive a sign-out, and
 * unreadable stored data has to read as empty.
 */
#include "engine/platform/LocalGameServices.h"
#include "engine/platform/Toast.h"
#include "engine/store/MemoryPrefs.h"
#include "engine/store/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

class LocalGameServicesTest : public ::testing::Test {
protected:
    // Shown toasts are kept outside the fixture, so they are cleared for the count of one below to
    // hold.
    LocalGameServicesTest() { Toast::ClearShown(); }
    // The callback writes to a local by reference, so it must run before this returns; without an
    // answer the result stays false.
    bool SignIn(bool interactive) {
        bool result = false;
        auto done = [&](bool ok) { result = ok; };
        interactive ? services.SignInInteractive(done) : services.SignInSilently(done);
        return result;
    }
    // Comes before services so that the in-memory store is in place first and is removed last.
    ScopedMemoryPrefs prefs;
    LocalGameServices services;
};

TEST_F(LocalGameServicesTest, TheProfileIsMadeOnceAndForgottenOnSignOutButItsAchievementsStay) {
    EXPECT_FALSE(SignIn(false)) << "no profile yet";
    services.UnlockAchievement("ACHIEVEMENT_FAST");
    EXPECT_TRUE(services.UnlockedAchievements().empty()) << "signed out: nothing is kept";
    EXPECT_TRUE(SignIn(true));
    EXPECT_TRUE(SignIn(false));
    ASSERT_TRUE(services.SignedInAccount());

    services.UnlockAchievement("ACHIEVEMENT_FAST");
    services.UnlockAchievement("ACHIEVEMENT_FAST");
    EXPECT_EQ(services.UnlockedAchievements(), std::vector<std::string>{"ACHIEVEMENT_FAST"});
    EXPECT_EQ(Toast::Shown().size(), 1u) << "the toast comes with the first unlock only";

    services.SignOutAndRevoke();
    EXPECT_FALSE(services.SignedInAccount());
    EXPECT_TRUE(SignIn(true));
    EXPECT_EQ(services.UnlockedAchievements().size(), 1u);
}

TEST_F(LocalGameServicesTest, BoardsKeepTheBestEntriesInTheirOwnOrderAndSurviveDamage) {
    services.SetLowerIsBetter({"TIMES"});
    SignIn(true);
    for (std::int64_t s : {500000, 300000, 900000}) services.SubmitScore("TIMES", s);
    for (std::int64_t s : {12, 40, 3}) services.SubmitScore("BAGS", s);
    // For TIMES the lowest of the three scores leads, while BAGS, not named in SetLowerIsBetter,
    // puts the highest first.
    EXPECT_EQ(services.Leaderboard("TIMES").front().score, 300000);
    EXPECT_EQ(services.Leaderboard("BAGS").front().score, 40);
    // Brings BAGS to 23 submitted scores, so the board has to drop some to stay at kEntriesKept.
    for (int i = 0; i < 20; ++i) services.SubmitScore("BAGS", i);
    EXPECT_EQ(services.Leaderboard("BAGS").size(), LocalGameServices::kEntriesKept);

    PlayerPrefs::SetString(LocalGameServices::kLeaderboardsKey, "{not json");
    // This parses as JSON but is an object, so the shape has to be checked as well as the syntax.
    PlayerPrefs::SetString(LocalGameServices::kAchievementsKey, "{\"an\": \"object\"}");
    EXPECT_TRUE(services.Leaderboard("BAGS").empty());
    EXPECT_TRUE(services.UnlockedAchievements().empty());
    services.SubmitScore("BAGS", 7);
    EXPECT_EQ(services.Leaderboard("BAGS").size(), 1u) << "a damaged store starts again";
}

}  // namespace
}  // namespace ocels
