// Tapping props: the sphere cast from the camera, its reach, blockers, the debounce, the
// class-wide lock, input on and off, several fingers, and the desktop's direct click.
#include "engine/core/GameObject.h"
#include "engine/core/MessageBus.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "props/InteractionManager.h"
#include "props/Interactable.h"
#include "rules/Messages.h"
#include "tests/support/PlayerScene.h"

namespace ocels {
namespace {

// A prop that counts its uses. It keeps the lock when asked to, as a prop with a long
// animation does until the animation ends.
class TestProp : public Interactable {
    OCELS_COMPONENT(TestProp)
public:
    void Clicked() override {
        ++clicks;
        if (!holdsLock) InteractionEnd();
    }
    bool AnswersMousePress() const override { return mousePress; }
    int clicks = 0;
    bool holdsLock = false;
    bool mousePress = false;
};

class InteractionTest : public test::PlayerSceneTest {
protected:
    void SetUp() override { Interactable::InteractionEnd(); }
    void TearDown() override { Interactable::InteractionEnd(); }

    // A 0.4 m box on the "Interactable" layer whose near face is `gap` metres in front of
    // the tap ray's start (the camera's near plane), straight ahead at eye height, or
    // `side` metres to the right.
    static GameObject& Prop(Scene& s, const std::string& name, float gap, float side = 0.0f) {
        float eyes = FirstPersonRig::kEyeHeight, near = 0.05f;
        GameObject& o = test::AddBox(s, name, {side, eyes, near + gap + 0.2f}, {0.4f, 0.4f, 0.4f}, Layers::Interactable);
        o.AddComponent<TestProp>();
        return o;
    }
    void Load(const std::function<void(Scene&)>& props) {
        LoadPlayerScene(props);
        manager = &InteractionManager::Instance();
        cam = cameraObject->GetComponent<Camera>();
    }
    TestProp& P(const std::string& name) { return *scene().Find(name)->GetComponent<TestProp>(); }
    // A click at the crosshair, as the desktop and the scenario's "tap" give it.
    void Tap() {
        Input::state().pointerCaptured = true;
        Input::state().pointerDown = true;
        Frames(1);
    }
    // Where a world point shows on the screen (0..1 from the top-left).
    glm::vec2 ScreenOf(const std::string& name) {
        glm::vec3 v = cam->WorldToViewportPoint(scene().Find(name)->transform.position());
        return {v.x, 1.0f - v.y};
    }

    InteractionManager* manager = nullptr;
    Camera* cam = nullptr;
};

TEST_F(InteractionTest, ATapUsesThePropUnderTheCrosshairWithinReach) {
    // 1.7 of sweep plus the sphere's 0.1 reaches a surface 1.8 away and no farther.
    struct Case {
        float gap;
        bool used;
    } cases[] = {{0.3f, true}, {1.0f, true}, {1.75f, true}, {1.85f, false}, {3.0f, false}};
    for (const auto& c : cases) {
        Load([&](Scene& s) { Prop(s, "Prop", c.gap); });
        Seconds(0.3f);  // clear of the debounce from the start of time
        Tap();
        EXPECT_EQ(P("Prop").clicks, c.used ? 1 : 0) << "surface " << c.gap << " m away";
        EXPECT_FALSE(Interactable::isAnyActive);
    }
}

TEST_F(InteractionTest, ABlockerInFrontHidesThePropAndOneElsewhereDoesNot) {
    Load([](Scene& s) {
        Prop(s, "Prop", 1.0f);
        GameObject& blocker = test::AddBox(s, "Blocker", {0, 1.6f, 0.6f}, {1, 1, 0.05f}, Layers::Interactable);
        blocker.SetTag("InteractableBlocker");
    });
    Seconds(0.3f);
    Tap();
    EXPECT_EQ(P("Prop").clicks, 0);
    scene().Find("Blocker")->transform.SetPosition({3, 1.6f, 0.6f});
    Tap();
    EXPECT_EQ(P("Prop").clicks, 1);
}

TEST_F(InteractionTest, TheLockLetsOnePropActAtATimeAndALevelStartFreesIt) {
    Load([](Scene& s) {
        Prop(s, "Piano", 1.0f);
        Prop(s, "Bag", 1.0f, 0.8f);
    });
    P("Piano").holdsLock = true;
    Seconds(0.3f);
    Tap();
    EXPECT_EQ(P("Piano").clicks, 1);
    EXPECT_TRUE(Interactable::isAnyActive);
    Turn(28, 0);  // to the bag
    Seconds(0.3f);
    Tap();
    EXPECT_EQ(P("Bag").clicks, 0) << "busy: the tap is ignored";
    Interactable::InteractionEnd();
    Seconds(0.3f);
    Tap();
    EXPECT_EQ(P("Bag").clicks, 1);

    // Leaving a level while a prop holds the lock must not block the next level's taps.
    Interactable::isAnyActive = true;
    Load([](Scene& s) { Prop(s, "Prop", 1.0f); });
    EXPECT_FALSE(Interactable::isAnyActive);
    Seconds(0.3f);
    Tap();
    EXPECT_EQ(P("Prop").clicks, 1);
}

TEST_F(InteractionTest, TapsWithinAQuarterSecondOfAUseDoNothing) {
    Load([](Scene& s) { Prop(s, "Prop", 1.0f); });
    Seconds(0.3f);
    Tap();
    Seconds(0.2f);
    Tap();
    EXPECT_EQ(P("Prop").clicks, 1);
    Seconds(0.1f);
    Tap();
    EXPECT_EQ(P("Prop").clicks, 2);
}

TEST_F(InteractionTest, WithSeveralFingersTheFirstThatHitsAPropDecides) {
    Load([](Scene& s) {
        Prop(s, "Left", 1.2f, -0.6f);
        Prop(s, "Right", 1.2f, 0.6f);
        GameObject& blocker = test::AddBox(s, "Blocker", {0, 1.6f, 0.8f}, {0.3f, 0.3f, 0.05f}, Layers::Interactable);
        blocker.SetTag("InteractableBlocker");
    });
    Seconds(0.3f);
    glm::vec2 blocked{0.5f, 0.5f}, nothing{0.5f, 0.05f};
    manager->HandleTouches({{ScreenOf("Right"), false},  // held from before: not a new touch
                            {blocked, true},
                            {nothing, true},
                            {ScreenOf("Left"), true},
                            {ScreenOf("Right"), true}});
    EXPECT_EQ(P("Left").clicks, 1);
    EXPECT_EQ(P("Right").clicks, 0);

    // Debounced: the first hit ends the frame's search even though it used nothing.
    Seconds(0.1f);
    manager->HandleTouches({{ScreenOf("Left"), true}, {ScreenOf("Right"), true}});
    EXPECT_EQ(P("Left").clicks + P("Right").clicks, 1);
}

TEST_F(InteractionTest, TapsDoNothingWhileInputIsOff) {
    Load([](Scene& s) { Prop(s, "Prop", 1.0f); });
    Seconds(0.3f);
    MessageBus::Post(Messages::INPUT_OFF);
    Tap();
    EXPECT_EQ(P("Prop").clicks, 0);
    MessageBus::Post(Messages::INPUT_ON);
    Tap();
    EXPECT_EQ(P("Prop").clicks, 1);
}

TEST_F(InteractionTest, AHitWithoutAPropIsIgnoredAndKeepsTheDebounceClock) {
    Load([](Scene& s) {
        test::AddBox(s, "Vase", {0, 1.6f, 1.0f}, {0.3f, 0.3f, 0.3f}, Layers::Interactable);
        Prop(s, "Prop", 1.0f, 0.9f);
    });
    Seconds(0.3f);
    Tap();
    EXPECT_EQ(manager->lastInteraction, 0.0f);
    Turn(35, 0);
    Tap();
    EXPECT_EQ(P("Prop").clicks, 1) << "no debounce after a hit on a plain object";
}

TEST_F(InteractionTest, ADesktopClickUsesAPropOnceAndStillReachesABusyOrDistantOne) {
    Load([](Scene& s) {
        Prop(s, "Near", 1.0f);
        Prop(s, "Far", 6.0f, -6.0f * 0.5774f);  // 30 degrees to the left, far beyond reach
    });
    P("Near").mousePress = true;
    P("Far").mousePress = true;
    Seconds(0.3f);
    Tap();
    EXPECT_EQ(P("Near").clicks, 1) << "the tap and the direct click are one use";

    Interactable::isAnyActive = true;  // another prop is busy
    Seconds(0.3f);
    Tap();
    EXPECT_EQ(P("Near").clicks, 2) << "the direct click skips the lock";

    Turn(-30, 0);
    Tap();
    EXPECT_EQ(P("Far").clicks, 1) << "and the reach";
    P("Far").mousePress = false;
    Seconds(0.3f);
    Tap();
    EXPECT_EQ(P("Far").clicks, 1) << "a prop that does not answer clicks is out of reach there";
}

}  // namespace
}  // namespace ocels
