// Achievements earned in real games through the headless runner, on the local profile the
// menu signs in.
#include "tests/app/ScenarioDumps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ocels {
namespace {

size_t Count(const nlohmann::json& list, const std::string& text) {
    return static_cast<size_t>(std::count_if(list.begin(), list.end(), [&](const nlohmann::json& v) {
        return v.get<std::string>().find(text) != std::string::npos;
    }));
}

TEST(AchievementsScenario, AWonGameIsReportedOnce) {
    auto dumps = test::RunScenarioDumps("achievements_win.txt", 5);
    ASSERT_EQ(dumps.size(), 2u);
    const auto& first = dumps[0]["gameServices"];
    EXPECT_EQ(first["account"], "Player");
    const auto& unlocked = first["achievements"];
    for (const char* id : {"ACHIEVEMENT_SPRINT_EFFECT", "ACHIEVEMENT_WITHOUTOCELS", "ACHIEVEMENT_SHHH", "ACHIEVEMENT_NEWBIE"})
        EXPECT_EQ(Count(unlocked, id), 1u) << id;
    EXPECT_EQ(Count(unlocked, "HOSPITAL"), 0u);
    EXPECT_EQ(Count(first["toasts"], "Newbie"), 1u);

    const auto& second = dumps[1]["gameServices"];
    EXPECT_EQ(second["achievements"], unlocked) << "nothing new the second time";
    EXPECT_EQ(Count(second["toasts"], "Newbie"), 1u) << "and no second toast";
    // Kept in the preference store for the next launch.
    EXPECT_NE(dumps[1]["preferences"]["plain"]["LOCAL_ACHIEVEMENTS"].get<std::string>().find("ACHIEVEMENT_NEWBIE"),
              std::string::npos);
}

}  // namespace
}  // namespace ocels
