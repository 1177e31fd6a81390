// The controller walking the player's capsule over boxes: speed, walls, stairs, ledges,
// gravity, the "Run" and "Drunk" presets and the pause value.
#include "engine/core/GameObject.h"
#include "tests/support/PlayerScene.h"

#include <algorithm>
#include <cmath>

namespace ocels {
namespace {

using test::AddBox;
using test::AddStairs;

class ControllerTest : public test::PlayerSceneTest {};

TEST_F(ControllerTest, WalksAtWalkingSpeedAlongItsFacingAndStaysOnTheFloor) {
    LoadPlayerScene();
    ASSERT_TRUE(controller->isGrounded());
    Walk({0, 1}, 2.0f);
    glm::vec3 p = Feet();
    // 2.6 m/s, less the fifth of a second it takes to get going.
    EXPECT_NEAR(p.z, 2 * 2.6f - 0.25f, 0.2f);
    EXPECT_NEAR(p.x, 0.0f, 0.01f);
    EXPECT_NEAR(p.y, 0.0f, 0.05f);
    EXPECT_TRUE(controller->isGrounded());
    Seconds(0.5f);
    EXPECT_NEAR(Feet().z, p.z, 0.25f) << "comes to a stop soon after the stick is let go";
    EXPECT_LT(controller->horizontalSpeed(), 0.01f);
}

TEST_F(ControllerTest, WallsStopItAndItSlidesAlongThem) {
    LoadPlayerScene([](Scene& s) { AddBox(s, "Wall", {0, 1.5f, 2.5f}, {20, 3, 1}); });  // face at z = 2
    Walk({0.7071f, 0.7071f}, 3.0f);
    glm::vec3 p = Feet();
    EXPECT_LE(p.z, 2.0f - 0.3f + 1e-3f);
    EXPECT_GT(p.z, 2.0f - 0.3f - 0.05f);
    EXPECT_GT(p.x, 3.0f) << "slid along the wall";
    Walk({0, 1}, 1.0f);
    EXPECT_LE(Feet().z, 2.0f - 0.3f + 1e-3f) << "walking straight at it does not push through";
}

TEST_F(ControllerTest, ClimbsStairsButNotALedgeAndComesBackDownOnTheSteps) {
    float top = 0.0f;
    LoadPlayerScene([&](Scene& s) {
        top = AddStairs(s, {0, 0, 1}, 6, 0.18f, 0.3f);                  // z 1 .. 2.8, top 1.08
        AddBox(s, "Landing", {0, top * 0.5f, 5.3f}, {2, top, 5});       // z 2.8 .. 7.8
        AddBox(s, "Ledge", {5, 0.3f, 2}, {2, 0.6f, 2});                 // too high to step onto
    });
    Walk({0, 1}, 2.5f);
    EXPECT_NEAR(Feet().y, top, 0.05f);
    EXPECT_GT(Feet().z, 3.0f);
    EXPECT_TRUE(controller->isGrounded());

    // Down again: the steps are walked, not fallen down.
    int airborne = 0;
    Input::state().move = {0, -1};
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        if (!controller->isGrounded()) ++airborne;
    }
    Input::state().move = {0, 0};
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);
    EXPECT_LT(Feet().z, 0.5f);
    EXPECT_LE(airborne, 3);

    controller->SetPosition({5, 0, 0});
    Frames(5);
    Walk({0, 1}, 1.5f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f) << "a 0.6 m ledge is a wall";
    EXPECT_LT(Feet().z, 1.0f - 0.3f + 0.01f);
}

TEST_F(ControllerTest, FallsUnderGravityAndLands) {
    LoadPlayerScene({}, {0, 3, 0});
    EXPECT_FALSE(controller->isGrounded());
    EXPECT_LT(Feet().y, 3.0f);
    Seconds(1.0f);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(controller->velocity().y, 0.0f);

    // Off the end of a table it falls again.
    LoadPlayerScene([](Scene& s) { AddBox(s, "Table", {0, 0.5f, 0}, {1.2f, 1, 1.2f}); }, {0, 1, 0});
    EXPECT_NEAR(Feet().y, 1.0f, 0.05f);
    Walk({0, 1}, 1.0f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);

    // Dropped onto the table's edge, it slides off rather than perching there.
    controller->SetPosition({0.85f, 1.5f, 0});
    Seconds(1.5f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);
    EXPECT_GT(Feet().x, 0.85f);
}

// Measures the average forward speed and the widest sideways stray over three seconds
// of walking forward.
struct Gait {
    float speed;
    float stray;
};

TEST_F(ControllerTest, PresetsSetTheGait) {
    struct Case {
        std::vector<const char*> states;
        float speed;
        bool weaves;
    } cases[] = {
        {{}, 2.6f, false},
        {{"Run"}, 5.0f, false},
        {{"Drunk"}, 1.9f, true},
        {{"Drunk", "Run"}, 5.0f, true},  // sprinting drunk: fast, and still weaving
    };
    for (const auto& c : cases) {
        LoadPlayerScene();
        std::string label;
        for (auto* st : c.states) {
            controller->SetState(st, true);
            label += std::string(st) + " ";
        }
        Walk({0, 1}, 0.5f);  // up to speed
        glm::vec3 start = Feet();
        float stray = 0.0f;
        Input::state().move = {0, 1};
        for (int i = 0; i < 180; ++i) {
            Frames(1);
            stray = std::max(stray, std::abs(Feet().x - start.x));
        }
        Input::state().move = {0, 0};
        float along = (Feet() - start).z / 3.0f;
        // Weaving spends some of the speed going sideways.
        if (c.weaves)
            EXPECT_NEAR(along, 0.9f * c.speed, 0.1f * c.speed) << label;
        else
            EXPECT_NEAR(along, c.speed, 0.05f) << label;
        if (c.weaves)
            EXPECT_GT(stray, 0.3f) << label;
        else
            EXPECT_LT(stray, 0.01f) << label;
        for (auto* st : c.states) controller->SetState(st, false);
        EXPECT_FLOAT_EQ(controller->moveSpeed, 2.6f) << label << "off again";
        EXPECT_FLOAT_EQ(controller->staggerAngle, 0.0f) << label << "off again";
    }
}

TEST_F(ControllerTest, PauseHoldsThePlayerStillButGravityStillPulls) {
    LoadPlayerScene({}, {0, 2, 0});
    handler->SetPause(true);
    Input::state().move = {0, 1};
    Input::state().turn = {45, 0};
    Seconds(1.0f);
    EXPECT_NEAR(Feet().z, 0.0f, 1e-4f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f) << "fell onto the floor";
    EXPECT_NEAR(camera->yaw(), 0.0f, 1e-4f);
    handler->SetPause(false);
    Seconds(1.0f);
    EXPECT_GT(Feet().z, 1.5f);
    Input::state().move = {0, 0};
}

}  // namespace
}  // namespace ocels
