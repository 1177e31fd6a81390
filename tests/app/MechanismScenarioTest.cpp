// The Mansion's mechanisms and scares as a player meets them, through the headless runner
// from start-game: the portraits (a wrong order, then the sketches' order), a portal, the
// map, the telephone's message, the lamps and a shaking candlestick with the monster on the
// player's floor; and the school's bell on the classroom fixture named "School".
#include "tests/app/ScenarioDumps.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <algorithm>

#include <set>

namespace ocels {
namespace {

using nlohmann::json;
using test::Named;
using test::PositionOf;

// The sound plays of a dump as "group/variation".
std::vector<std::string> Sounds(const json& dump) {
    std::vector<std::string> out;
    for (const json& s : dump["sounds"]) out.push_back(s["group"].get<std::string>() + "/" + s["variation"].get<std::string>());
    return out;
}

TEST(MechanismScenarioTest, PortraitsTurnedInTheSketchesOrderMoveTheWardrobeAndAWrongOrderDoesNot) {
    auto dumps = test::RunScenarioDumps("mansion_portraits.txt", 11);
    ASSERT_EQ(dumps.size(), 2u);
    const json& wrong = dumps[0]["mechanisms"]["portraits"];
    const json& right = dumps[1]["mechanisms"]["portraits"];
    EXPECT_EQ(wrong["sketchOrder"], wrong["order"]) << "the sketches hang in the puzzle's order";
    EXPECT_FALSE(wrong["solved"].get<bool>());
    EXPECT_TRUE(wrong["chosen"].empty()) << "all four turned back";
    EXPECT_TRUE(right["solved"].get<bool>());
    const float moved = right["wardrobe"][0].get<float>() - wrong["wardrobe"][0].get<float>();
    EXPECT_NEAR(moved, 1.6f, 1e-3f) << "the wardrobe slid off the passage";
}

TEST(MechanismScenarioTest, APortalThrowsThePlayerToOneOfTheExits) {
    std::set<std::string> reached;
    for (uint64_t seed : {3u, 4u, 5u, 6u}) {
        auto dumps = test::RunScenarioDumps("mansion_portal.txt", seed);
        ASSERT_EQ(dumps.size(), 1u);
        const glm::vec3 at = PositionOf(dumps[0], "Player");
        std::string exit;
        for (const char* e : {"PortalExit_conservatory", "PortalExit_nursery", "PortalExit_boxroom"})
            if (glm::distance(at, PositionOf(dumps[0], e)) < 0.5f) exit = e;
        EXPECT_FALSE(exit.empty()) << "seed " << seed << ": the player is at " << at.x << " " << at.y << " " << at.z;
        reached.insert(exit);
    }
    EXPECT_GE(reached.size(), 2u) << "the exit is drawn at random";
}

TEST(MechanismScenarioTest, TheMapOpensOnThePlayersFloorPausesAndCloses) {
    auto dumps = test::RunScenarioDumps("mansion_map.txt", 7);
    ASSERT_EQ(dumps.size(), 2u);
    const json& open = dumps[0]["mechanisms"]["map"];
    EXPECT_TRUE(open["open"].get<bool>());
    EXPECT_EQ(open["floor"], 1);
    // The fragment picked up is marked on the map where it lay, under the player's mark;
    // the two still lying about are not.
    const json& shadows = open["shadows"];
    ASSERT_EQ(shadows.size(), 3u) << shadows.dump();
    ASSERT_FALSE(shadows["MapFragment_sittingShadow"].is_null()) << shadows.dump();
    EXPECT_TRUE(shadows["MapFragment_diningShadow"].is_null());
    EXPECT_TRUE(shadows["MapFragment_chapelShadow"].is_null());
    const glm::vec2 mark{shadows["MapFragment_sittingShadow"][0].get<float>(), shadows["MapFragment_sittingShadow"][1].get<float>()};
    const glm::vec2 player{open["player"][0].get<float>(), open["player"][1].get<float>()};
    EXPECT_LT(glm::distance(mark, player), 8.0f) << "the scrap is drawn where the fragment lay";
    EXPECT_FALSE(dumps[1]["mechanisms"]["map"]["open"].get<bool>());
    EXPECT_TRUE(dumps[1]["mechanisms"]["map"]["shadows"]["MapFragment_sittingShadow"].is_null()) << "shut with the map";
}

TEST(MechanismScenarioTest, TheTelephoneRingsAndItsMessagePlays) {
    auto dumps = test::RunScenarioDumps("mansion_telephone.txt", 5);
    ASSERT_EQ(dumps.size(), 1u);
    const std::vector<std::string> sounds = Sounds(dumps[0]);
    auto at = [&](const char* s) { return std::find(sounds.begin(), sounds.end(), s) - sounds.begin(); };
    const auto ring = at("fx/telephonering"), message = at("fx/rickroll"), down = at("fx/phonePutDown");
    ASSERT_LT(ring, static_cast<long>(sounds.size())) << "it rang";
    ASSERT_LT(message, static_cast<long>(sounds.size())) << "the message played";
    EXPECT_LT(ring, message);
    EXPECT_LT(message, down) << "the second pick-up puts it down";
}

TEST(MechanismScenarioTest, LampsFlickerOnlyUpstairsAndAShakingItemSettlesOnceTheMonsterLeaves) {
    auto dumps = test::RunScenarioDumps("mansion_floor_scares.txt", 9);
    ASSERT_EQ(dumps.size(), 3u);
    // Floor 2, with the monster: the lamps flicker and the storage's candlestick rattles.
    EXPECT_TRUE(Named(dumps[0]["mechanisms"]["lamps"], "AtticLamp")["flickering"].get<bool>());
    EXPECT_TRUE(Named(dumps[0]["mechanisms"]["shakingItems"], "StorageCandlestick")["shaking"].get<bool>());
    EXPECT_FALSE(Named(dumps[0]["mechanisms"]["shakingItems"], "KitchenCandlestick")["shaking"].get<bool>())
        << "another floor's item stays still";
    // Floor 1, with the monster: the lamps do not.
    EXPECT_FALSE(Named(dumps[1]["mechanisms"]["lamps"], "AtticLamp")["flickering"].get<bool>());
    // The monster gone: the candlestick stands where it stood.
    const json& candlestick = Named(dumps[2]["mechanisms"]["shakingItems"], "StorageCandlestick");
    EXPECT_FALSE(candlestick["shaking"].get<bool>());
    EXPECT_TRUE(candlestick["atRest"].get<bool>());
}

TEST(MechanismScenarioTest, TheSchoolsDoorShutsForTheLessonAndOpensForTheBreak) {
    auto dumps = test::RunScenarioDumps("school_bell.txt", 1);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["scene"], "School");
    EXPECT_TRUE(dumps[0]["mechanisms"]["school"]["lesson"].get<bool>());
    EXPECT_FALSE(dumps[1]["mechanisms"]["school"]["lesson"].get<bool>());
}

}  // namespace
}  // namespace ocels
