// The on-screen controls as a phone player meets them in a level, through the headless
// runner: hidden until touched, the joystick walks, the look pad turns, the pause switches
// them off and the resume on; with the dynamic joystick the stick jumps to the thumb.
#include "tests/app/ScenarioDumps.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace ocels {
namespace {

const nlohmann::json& Touch(const nlohmann::json& dump) { return dump["touch"]; }

float Walked(const nlohmann::json& a, const nlohmann::json& b) {
    const auto& p = Touch(a)["player"]["position"];
    const auto& q = Touch(b)["player"]["position"];
    return std::hypot(q[0].get<float>() - p[0].get<float>(), q[2].get<float>() - p[2].get<float>());
}

float Turned(const nlohmann::json& a, const nlohmann::json& b) {
    float d = Touch(b)["player"]["yaw"].get<float>() - Touch(a)["player"]["yaw"].get<float>();
    while (d > 180.0f) d -= 360.0f;
    while (d < -180.0f) d += 360.0f;
    return d;
}

TEST(TouchControlsScenario, TheJoystickWalksThePadTurnsAndThePauseSwitchesThemOff) {
    auto d = test::RunScenarioDumps("touch_controls.txt", 3);
    ASSERT_EQ(d.size(), 7u);
    ASSERT_TRUE(Touch(d[0]).contains("joystick")) << "the level has no touch controls";
    // A desktop player who never touched the screen has nothing in the way.
    EXPECT_FALSE(Touch(d[0])["controls"]["shown"].get<bool>());
    EXPECT_FALSE(Touch(d[0])["joystick"]["active"].get<bool>());
    EXPECT_TRUE(Touch(d[1])["joystick"]["active"].get<bool>());
    // The option is off: the stick stays at its place and the region does nothing.
    EXPECT_FALSE(Touch(d[1])["region"]["interactable"].get<bool>());

    EXPECT_GT(Touch(d[2])["joystick"]["axes"][1].get<float>(), 0.5f);
    EXPECT_GT(Walked(d[1], d[2]), 1.0f);
    EXPECT_EQ(Touch(d[3])["joystick"]["axes"][1].get<float>(), 0.0f);
    EXPECT_LT(Walked(d[3], d[4]), 0.3f) << "the player kept walking after the thumb let go";
    // A drag to the right turns the view to the right and does not walk.
    EXPECT_GT(std::abs(Turned(d[3], d[4])), 5.0f);

    EXPECT_FALSE(Touch(d[5])["controls"]["inputOn"].get<bool>());
    EXPECT_FALSE(Touch(d[5])["joystick"]["visible"].get<bool>());
    EXPECT_FALSE(Touch(d[5])["joystick"]["interactable"].get<bool>());
    EXPECT_FALSE(Touch(d[5])["pad"]["interactable"].get<bool>());
    EXPECT_TRUE(Touch(d[6])["joystick"]["visible"].get<bool>());
    EXPECT_TRUE(Touch(d[6])["pad"]["interactable"].get<bool>());
}

TEST(TouchControlsScenario, TheDynamicJoystickChosenInTheMenuJumpsToTheThumb) {
    auto d = test::RunScenarioDumps("touch_dynamic_joystick.txt", 3);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["preferences"]["plain"]["dynamicJoystickEnabled"], 1);
    EXPECT_TRUE(Touch(d[0])["controls"]["shown"].get<bool>());
    EXPECT_TRUE(Touch(d[0])["region"]["interactable"].get<bool>());
    const auto& centre = Touch(d[1])["joystick"]["centre"];
    EXPECT_NEAR(centre[0].get<float>(), 0.3f * 1920.0f, 1.0f);
    EXPECT_NEAR(centre[1].get<float>(), 0.55f * 1080.0f, 1.0f);
    EXPECT_GT(Touch(d[2])["joystick"]["axes"][1].get<float>(), 0.5f);
    EXPECT_GT(Walked(d[1], d[2]), 1.0f);
}

}  // namespace
}  // namespace ocels
