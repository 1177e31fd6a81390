// Footsteps, the event handler's listeners, and clicks reaching objects directly.
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/fpc/FootstepEffects.h"
#include "engine/fpc/MouseDownDispatcher.h"
#include "tests/support/PlayerScene.h"

namespace ocels {
namespace {

// Checks three ways in which the player's actions reach the rest of the scene: footsteps as
// recorded sounds, named values passed through the event handler to its listeners, and clicks sent
// to the object being pointed at. Input is written into Input::state() or through the fixture's
// Walk, frames are run, and the results are read from the audio recorder or from counters in small
// test components. Audio is reset before and after each test, so that plays recorded by one cannot
// count in another.
class FootstepsAndEventsTest : public test::PlayerSceneTest {
protected:
    void SetUp() override { Audio::Reset(); }
    void TearDown() override { Audio::Reset(); }
    size_t Steps() { return Audio::recorder()->CountPlays("footsteps"); }
};

TEST_F(FootstepsAndEventsTest, FootstepsSoundOnceSwitchedOnAndOnlyWhileWalking) {
    LoadPlayerScene();
    auto* steps = player->GetComponent<FootstepEffects>();
    ASSERT_NE(Audio::recorder(), nullptr);
    Walk({0, 1}, 1.0f);
    EXPECT_EQ(Steps(), 0u) << "off until the level switches them on";

    steps->SetEnabled(true);
    // At 2.6 m/s three seconds cover 7.8 m, or about 9.2 steps of 0.85 m, so the tolerance of 1.5
    // accepts 8 to 10 plays.
    Walk({0, 1}, 3.0f);
    // About one step per 0.85 m at 2.6 m/s.
    EXPECT_NEAR(static_cast<double>(Steps()), 3 * 2.6 / 0.85, 1.5);
    size_t walked = Steps();
    Seconds(2.0f);
    EXPECT_EQ(Steps(), walked) << "standing still is silent";
    const AudioEvent* last = Audio::recorder()->LastPlay("footsteps");
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(last->position.has_value());
    EXPECT_NEAR(last->position->z, Feet().z, 1.0f);

    // Three seconds at the running speed of 5 m/s take about 15 m, so starting at z = -15 ends the
    // run near the origin.
    controller->SetPosition({0, 0, -15});  // room to run
    Frames(2);
    controller->SetState("Run", true);
    size_t before = Steps();
    Walk({0, 1}, 3.0f);
    EXPECT_GT(Steps() - before, walked + 2) << "running steps come faster";
}

// A pause handler in the manner of the game's: serves "PauseWrapper" by forwarding it.
class RecordingListener : public Component, public PlayerEventListener {
    OCELS_COMPONENT(RecordingListener)
public:
    bool ServesValue(std::string_view name) const override { return name == "PauseWrapper"; }
    bool GetValue(std::string_view) const override { return value; }
    void SetValue(std::string_view, bool v) override {
        value = v;
        ++sets;
    }
    bool value = false;
    int sets = 0;
};

TEST_F(FootstepsAndEventsTest, TheHandlerHandsNamedValuesToItsListeners) {
    LoadPlayerScene();
    EXPECT_EQ(PlayerEventHandler::Find(scene()), handler);
    // With nobody serving the name the value is not kept anywhere, so it reads back as false.
    handler->SetPauseWrapper(true);
    EXPECT_FALSE(handler->PauseWrapper()) << "no listener serves it yet";

    GameObject& holder = scene().CreateObject("PauseHandler");
    auto& first = holder.AddComponent<RecordingListener>();
    auto& second = holder.AddComponent<RecordingListener>();
    handler->Register(first);
    handler->Register(second);
    // Registering the same listener twice must not add a second entry, hence a count of 2 and a
    // single call to SetValue below.
    handler->Register(second);
    EXPECT_EQ(handler->listenerCount(), 2u);
    handler->SetPauseWrapper(true);
    EXPECT_EQ(second.sets, 1) << "the one registered last serves it";
    EXPECT_EQ(first.sets, 0);
    EXPECT_TRUE(handler->PauseWrapper());

    // With the later listener gone, the earlier one takes over the name, so the next write raises
    // its count from 0 to 1.
    handler->Unregister(second);
    handler->SetPauseWrapper(false);
    EXPECT_EQ(first.sets, 1);
    scene().Destroy(holder);
    // The destroyed holder's listener is counted only after a frame has run. SetValue then returns
    // false because nobody is left to serve the name.
    Frames(1);
    EXPECT_EQ(handler->listenerCount(), 0u) << "a destroyed listener drops out";
    EXPECT_FALSE(handler->SetValue("PauseWrapper", true));
}

class PressCounter : public Component {
    OCELS_COMPONENT(PressCounter)
public:
    int presses = 0;
    void OnMouseDown() override { ++presses; }
};

TEST_F(FootstepsAndEventsTest, AClickReachesTheObjectUnderTheCrosshairAtAnyDistance) {
    LoadPlayerScene([](Scene& s) {
        // Far stands straight ahead at eye height. Aside is off the line of sight and catches a
        // click sent to the wrong object.
        test::AddBox(s, "Far", {0, 1.6f, 30}, {1, 1, 1}).AddComponent<PressCounter>();
        test::AddBox(s, "Aside", {4, 1.6f, 3}, {1, 1, 1}).AddComponent<PressCounter>();
    });
    auto* far = scene().Find("Far")->GetComponent<PressCounter>();
    auto* aside = scene().Find("Aside")->GetComponent<PressCounter>();
    Input::state().pointerDown = true;
    Frames(1);
    EXPECT_EQ(far->presses, 1);

    // With a free pointer the click lands where the pointer is.
    Input::state().pointerCaptured = false;
    Input::state().pointer = {0.5f, 0.5f};
    Input::state().pointerDown = true;
    Frames(1);
    EXPECT_EQ(far->presses, 2);
    EXPECT_EQ(aside->presses, 0);

    // A click already used on this object by a tap this frame is not sent again.
    Input::state().pointerCaptured = true;
    scene().System<MouseDownDispatcher>().Consume(scene().Find("Far")->id());
    Input::state().pointerDown = true;
    // The consumption was recorded before this step starts a new frame, so it no longer applies
    // and the count goes from 2 to 3.
    Engine::Current().Step(kDt);
    EXPECT_EQ(far->presses, 3) << "a consumption from an earlier frame does not count";
}

}  // namespace
}  // namespace ocels
