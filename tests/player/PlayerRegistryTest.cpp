// The player registry, the pause switch, the sprint button's highlight and the rolling camera.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Time.h"
#include "player/PlayerManager.h"
#include "player/PlayerStateManager.h"
#include "player/ShakeCamera.h"
#include "player/SprintAnimatorHandler.h"
#include "rules/Messages.h"
#include "tests/support/PlayerScene.h"

#include <cmath>

namespace ocels {
namespace {

// Each test loads its own scene, acts on it through frames, walking, posted messages or the
// singletons, and checks what comes back. The two tests that need a full player compare against
// the fixture's player, camera and handler. The button and camera tests build one object in the
// load callback and find it again by name.
class PlayerRegistryTest : public test::PlayerSceneTest {};

TEST_F(PlayerRegistryTest, FindsThePlayerByTagAndAgainAfterADestroy) {
    LoadPlayerScene();
    PlayerManager& pm = PlayerManager::Instance();
    EXPECT_EQ(pm.Player(), player);
    EXPECT_EQ(pm.Heart(), scene().FindWithTag("Heart"));
    EXPECT_EQ(pm.PlayerCamera(), cameraObject);
    EXPECT_EQ(pm.playerHandler(), handler);

    // A new player replaces the old one (a revive in another body, a re-spawn).
    scene().Destroy(*player);
    // The lookups are checked only after a frame has run. From here on the fixture's player
    // pointer refers to a destroyed object, so later checks compare with the new rig.
    Frames(1);
    EXPECT_EQ(pm.Player(), nullptr);
    EXPECT_EQ(pm.Heart(), nullptr);
    EXPECT_EQ(pm.playerHandler(), nullptr);
    GameObject& again = FirstPersonRig::Build(scene(), {2, 0, 2});
    EXPECT_EQ(pm.Player(), &again);
    EXPECT_EQ(pm.playerHandler(), again.GetComponent<PlayerEventHandler>());
    // Checking the parent proves that the camera belongs to the new rig and is not left over from
    // the old one.
    EXPECT_EQ(pm.PlayerCamera()->transform.parent(), &again.transform);
}

TEST_F(PlayerRegistryTest, PauseStartAndStopSwitchTheControllersPause) {
    LoadPlayerScene();
    PlayerStateManager::Instance().PauseStart();
    EXPECT_TRUE(handler->Pause());
    Walk({0, 1}, 0.5f);
    EXPECT_NEAR(Feet().z, 0.0f, 1e-4f);
    PlayerStateManager::Instance().PauseStop();
    EXPECT_FALSE(handler->Pause());
    // The same walk as under the pause: moving now shows that the pause, not a lost input, held
    // the feet at zero.
    Walk({0, 1}, 0.5f);
    EXPECT_GT(Feet().z, 0.5f);
}

TEST_F(PlayerRegistryTest, WithoutAPlayerTheRegistryAndThePauseDoNothing) {
    LoadScene();
    EXPECT_EQ(PlayerManager::Instance().Player(), nullptr);
    EXPECT_EQ(PlayerManager::Instance().playerHandler(), nullptr);
    PlayerStateManager::Instance().PauseStart();  // nothing to pause, nothing breaks
    Frames(1);
}

TEST_F(PlayerRegistryTest, TheSprintButtonLightsUpWhenASpeedEffectStarts) {
    LoadScene([](Scene& s) {
        GameObject& button = s.CreateObject("ButtonSprint");
        button.AddComponent<Animator>();
        button.AddComponent<SprintAnimatorHandler>();
    });
    auto* animator = scene().Find("ButtonSprint")->GetComponent<Animator>();
    // False goes first, while the trigger is still clear; after a true post it would prove
    // nothing.
    MessageBus::Post(Messages::SPRINT_EFFECT, false);
    EXPECT_FALSE(animator->IsTriggerSet("highlight"));
    MessageBus::Post(Messages::SPRINT_EFFECT, true);
    EXPECT_TRUE(animator->IsTriggerSet("highlight"));
    // Without this reset the last check would pass on the earlier post.
    animator->ResetTrigger("highlight");
    // A post without a value counts as a start, like true.
    MessageBus::Post(Messages::SPRINT_EFFECT);
    EXPECT_TRUE(animator->IsTriggerSet("highlight"));
}

TEST_F(PlayerRegistryTest, ShakeCameraRollsThirtyDegreesEachWayKeepingItsHeading) {
    LoadScene([](Scene& s) {
        GameObject& cam = s.CreateObject("Shaky");
        cam.transform.SetEulerAngles({10, 40, 0});
        cam.AddComponent<ShakeCamera>();
    });
    Transform& t = scene().Find("Shaky")->transform;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        glm::vec3 e = t.eulerAngles();
        ASSERT_NEAR(e.x, 10.0f, 1e-2f);
        // The remainder folds angles into -180 to 180, so a roll of -15 reported as 345 still
        // compares as -15.
        ASSERT_NEAR(std::remainder(e.y, 360.0f), 40.0f, 1e-2f);
        ASSERT_NEAR(std::remainder(e.z, 360.0f), 30.0f * std::sin(Time::time()), 1e-2f) << "frame " << i;
    }
}

}  // namespace
}  // namespace ocels
