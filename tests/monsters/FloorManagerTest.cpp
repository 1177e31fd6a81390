// The floor rule of the floor service, and its heights coming from the level file.
#include "monsters/FloorManager.h"

#include "engine/core/GameObject.h"
#include "engine/level/LevelScenes.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ocels {
namespace {

// These tests check how a height becomes a floor number, first with limits set by hand and then
// with those read from a level file.
class FloorManagerTest : public test::EngineTest {};

TEST_F(FloorManagerTest, HeightsExactlyAtALimitBelongToTheFloorAbove) {
    LoadScene();
    FloorManager& f = FloorManager::Instance();
    f.floor1 = 3.2f;
    f.floor2 = 6.4f;
    struct Case {
        float y;
        int floor;
    } cases[] = {
        {-5.0f, 0}, {0.0f, 0}, {std::nextafter(3.2f, 0.0f), 0}, {3.2f, 1}, {5.0f, 1},
        {std::nextafter(6.4f, 0.0f), 1}, {6.4f, 2}, {40.0f, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.GetFloor(c.y), c.floor) << c.y;
        // The position overload must use y alone; x and z are there to be ignored.
        EXPECT_EQ(f.GetFloor(glm::vec3(1.0f, c.y, -2.0f)), c.floor) << c.y;
    }
}

TEST_F(FloorManagerTest, TakesItsHeightsFromTheLevelsFloorsLine) {
    LoadScene([](Scene& s) { LevelScenes::Load(std::string(OCELS_SOURCE_DIR) + "/levels/test.level", s); });
    FloorManager& f = FloorManager::Instance();
    EXPECT_FLOAT_EQ(f.floor1, 2.5f);
    EXPECT_FLOAT_EQ(f.floor2, 5.5f);
    // The limits are 2.5 and 5.5, so the hall's bag lies below 2.5 and the loft's from 2.5 up to
    // 5.5.
    EXPECT_EQ(f.GetFloor(engine.activeScene()->Find("bag_hall")->transform.position()), 0);
    EXPECT_EQ(f.GetFloor(engine.activeScene()->Find("bag_loft")->transform.position()), 1);
}

}  // namespace
}  // namespace ocels
