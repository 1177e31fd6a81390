// The outline of props near the player on the easy difficulties, and the tutorial's
// walk-in trigger.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "props/InteractableHighlight.h"
#include "menus/TutorialManager.h"
#include "props/TutorialInteractionCollider.h"
#include "rules/GlobalState.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/PlayerScene.h"

namespace ocels {
namespace {

// The fixture's constructor and destructor both reset the process-wide state, so the difficulty,
// level and first-game flag that a test sets do not carry over into the next one.
class HighlightAndTutorialTest : public test::PlayerSceneTest {
protected:
    // The player's scene comes from the engine's fixture; the game's state is reset here.
    HighlightAndTutorialTest() { test::ResetProcessState(); }
    ~HighlightAndTutorialTest() override { test::ResetProcessState(); }
    // A prop whose centre is `d` metres straight ahead of the chest marker.
    void LoadWithProp(Difficulty difficulty, float d) {
        // Set before the scene is built, so the highlight finds the right difficulty whenever it
        // first reads it.
        GlobalState::difficulty = difficulty;
        // A fresh material for each load, kept here as well as in the renderer, so a test can tell
        // a change to this shared one from a change to the prop's own.
        shared = std::make_shared<Material>("Standard");
        LoadPlayerScene([&](Scene& s) {
            GameObject& prop = s.CreateObject("Prop");
            prop.transform.SetPosition({0, FirstPersonRig::kHeartHeight, d});
            prop.AddComponent<MeshRenderer>(shared);
            prop.AddComponent<InteractableHighlight>();
        });
        // The pointer belongs to the scene just loaded, so it is looked up again after every load.
        renderer = scene().Find("Prop")->GetComponent<MeshRenderer>();
    }
    std::shared_ptr<Material> shared;
    MeshRenderer* renderer = nullptr;
};

TEST_F(HighlightAndTutorialTest, OnTheEasyDifficultiesTheOutlineGrowsAsThePlayerComesClose) {
    // The expected widths follow (70 - distance squared) / 10000: at 1 m that is 69 / 10000 =
    // 0.0069, at 8 m 6 / 10000 = 0.0006, and at 8.4 m the square is 70.56, so no outline is left.
    struct Case {
        Difficulty difficulty;
        float distance;
        bool outlined;
        float width;
    } cases[] = {
        {Difficulty::Casual, 1.0f, true, 0.0069f},
        {Difficulty::Easy, 8.0f, true, 0.0006f},  // hair-thin
        {Difficulty::Easy, 8.4f, false, 0.0f},    // beyond sqrt(70)
    };
    for (const auto& c : cases) {
        LoadWithProp(c.difficulty, c.distance);
        Material& m = renderer->material();
        EXPECT_EQ(m.shader, c.outlined ? "Custom/DiffuseHighlight" : "Standard") << c.distance;
        if (c.outlined) {
            EXPECT_NEAR(m.GetFloat("_OutlineWidth"), c.width, 1e-6f) << c.distance;
        }
        EXPECT_EQ(shared->shader, "Standard") << "only this prop's own material changes";
    }
    // Walking away puts the prop's own shader back.
    LoadWithProp(Difficulty::Easy, 7.0f);
    EXPECT_EQ(renderer->material().shader, "Custom/DiffuseHighlight");
    // From 7 m the player has to back off about 1.37 m more to pass sqrt(70), roughly 8.37 m,
    // where the outline ends.
    Walk({0, -1}, 1.0f);
    EXPECT_EQ(renderer->material().shader, "Standard");
}

TEST_F(HighlightAndTutorialTest, OnTheHarderDifficultiesNothingIsEverTouched) {
    for (Difficulty d : {Difficulty::Normal, Difficulty::Hard, Difficulty::Nightmare}) {
        LoadWithProp(d, 1.0f);
        auto* highlight = scene().Find("Prop")->GetComponent<InteractableHighlight>();
        EXPECT_FALSE(highlight->highlightEnabled);
        EXPECT_EQ(highlight->material(), nullptr) << "the renderer is not even read";
        // Still the very object handed in at load, so the renderer was given no copy of its own.
        EXPECT_EQ(renderer->sharedMaterial(), shared.get());
        EXPECT_FALSE(shared->HasProperty("_OutlineWidth"));
    }
}

TEST_F(HighlightAndTutorialTest, TheTutorialTriggerFiresOnceWhenThePlayerWalksIn) {
    // A new player's first Mansion game: the guided one.
    GlobalState::level = Level::Mansion;
    GlobalState::playingFirstTime = true;
    LoadPlayerScene([](Scene& s) {
        TutorialManager& tutorial = s.CreateObject("TutorialManager").AddComponent<TutorialManager>();
        tutorial.interaction = &s.CreateObject("InteractionTip");
        tutorial.interaction->SetActive(false);
        GameObject& zone = s.CreateObject("TapTip");
        zone.transform.SetPosition({0, 1, 3});
        // The volume is centred 3 m ahead and 1 m deep, so it spans z from 2.5 to 3.5; the crate
        // waits at z = 6, clear of it.
        zone.AddComponent<BoxCollider>(glm::vec3(2, 2, 1)).SetTrigger(true);
        zone.AddComponent<TutorialInteractionCollider>();
        GameObject& other = s.CreateObject("Crate");  // something else moving through it
        other.transform.SetPosition({0, 1, 6});
        other.AddComponent<BoxCollider>(glm::vec3(0.3f));
    });
    // Moved in after loading, so the crate enters the volume while the scene runs.
    scene().Find("Crate")->transform.SetPosition({0, 1, 3});
    // The tip starts inactive, hence the lookup that includes inactive objects.
    GameObject& tip = *scene().FindIncludingInactive("InteractionTip");
    auto& tutorial = *scene().FindObjectOfType<TutorialManager>();
    Frames(3);
    EXPECT_FALSE(tip.activeSelf()) << "only the player counts";
    Walk({0, 1}, 1.5f);
    EXPECT_TRUE(tip.activeSelf());
    EXPECT_FALSE(scene().FindIncludingInactive("TapTip")->activeSelf()) << "the volume fires once";
    // The tip is closed before the player walks out and in again, so a tip showing at the end
    // could only come from a second firing.
    tutorial.CloseTip();
    Walk({0, -1}, 1.5f);
    Walk({0, 1}, 1.5f);
    EXPECT_FALSE(tip.activeSelf());
}

}  // namespace
}  // namespace ocels
