// The old village as a player meets it: its car's alarm, set off by a click beside it.
#include "tests/app/ScenarioDumps.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace ocels {
namespace {

using nlohmann::json;

// Whether the dump's sound plays include the clip (the alarm is a clip of its own, not a
// variation of a group).
bool Played(const json& dump, const std::string& clip) {
    return std::any_of(dump["sounds"].begin(), dump["sounds"].end(), [&](const json& s) { return s["clip"] == clip; });
}

TEST(VillageScenarioTest, AClickOnTheCarOnTheChapelLaneSetsOffItsAlarm) {
    auto dumps = test::RunScenarioDumps("village_car.txt", 4);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_FALSE(Played(dumps[0], "fx/carAlarm")) << "quiet until clicked";
    EXPECT_TRUE(Played(dumps[1], "fx/carAlarm"));
}

}  // namespace
}  // namespace ocels
