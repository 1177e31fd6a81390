// The Hospital's lift and props as a player meets them, through the headless runner from
// start-game: the lift called down, ridden up two stops with the player on board and left
// at the top; the record player and the blood fridge unlocking their journal entries, and
// the lift's out-of-order board gone in a Hospital game.
#include "tests/app/ScenarioDumps.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace ocels {
namespace {

using nlohmann::json;
using test::Named;
using test::PositionOf;

TEST(HospitalScenarioTest, TheLiftComesWhenCalledAndCarriesThePlayerUpStopByStop) {
    auto dumps = test::RunScenarioDumps("hospital_lift.txt", 3);
    ASSERT_EQ(dumps.size(), 3u);
    struct Want {
        int stop;
        float height;
    } wants[] = {{3, 0.0f}, {2, 3.6f}, {1, 7.0f}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const json& lift = dumps[i]["props"]["lift"];
        EXPECT_EQ(lift["stop"], wants[i].stop);
        EXPECT_NEAR(lift["cabinHeight"].get<float>(), wants[i].height, 1e-3f);
    }
    // Called down, the cabin waits at the ground floor with the player still outside it.
    EXPECT_LT(PositionOf(dumps[0], "Player").z, 11.0f);
    // Ridden up: the player stands in the cabin at the wards' floor...
    const glm::vec3 riding = PositionOf(dumps[1], "Player");
    EXPECT_NEAR(riding.y, 3.6f, 0.1f);
    EXPECT_GT(riding.z, 11.2f) << "in the cabin";
    // ...and at the top walks out into the surgery corridor.
    const glm::vec3 out = PositionOf(dumps[2], "Player");
    EXPECT_NEAR(out.y, 7.0f, 0.1f);
    EXPECT_LT(out.z, 11.0f) << "out of the shaft";
}

TEST(HospitalScenarioTest, TheRecordPlayerAndTheBloodFridgeUnlockTheirEntriesAndTheDeadLiftsBoardIsGone) {
    auto dumps = test::RunScenarioDumps("hospital_props.txt", 3);
    ASSERT_EQ(dumps.size(), 1u);
    const json& plain = dumps[0]["preferences"]["plain"];
    EXPECT_EQ(plain.value("journal_HOSPITAL_RECORD_PLAYER", 0), 1);
    EXPECT_EQ(plain.value("journal_HOSPITAL_FRIDGE", 0), 1);
    bool waltz = false;
    for (const json& s : dumps[0]["sounds"]) waltz = waltz || s["variation"] == "frenchSong";
    EXPECT_TRUE(waltz) << "the record plays";
    EXPECT_FALSE(Named(dumps[0]["objects"], "LiftOutOfOrder")["active"].get<bool>());
}

}  // namespace
}  // namespace ocels
