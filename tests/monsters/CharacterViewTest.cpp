// The roster's character set-up and camera view, and the third-person link that makes the
// first-person player ride on the visible body.
#include "engine/core/GameObject.h"
#include "monsters/DeadPoint.h"
#include "monsters/EnemyManager.h"
#include "rules/GlobalState.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameStateTest.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

// These tests build a small scene around the roster and check which objects it leaves active for a
// chosen view and character, at once and after its short delay. Build writes the two global
// choices before it loads the scene, so they are in place when the roster starts. The tests then
// step time and look at the bodies, the first-person rig and the link kept by DeadPoint.
class CharacterViewTest : public test::GameStateTest {
protected:

    // A scene with the four bodies (asleep), a first-person rig, two other characters'
    // bodies and the roster wired to them.
    void Build(cam view, charcter who) {
        GlobalState::mkmkmkmkm = view;
        GlobalState::chchchc = who;
        LoadScene([](Scene& s) {
            auto body = [&s](const char* name) {
                GameObject& g = s.CreateObject(name);
                // The bodies carry the lower-case tag and the rig's object the capitalised one, so
                // a lookup by tag can tell them apart.
                g.SetTag("player");
                g.SetActive(false);
                return &g;
            };
            GameObject& player = s.CreateObject("Player");
            player.SetTag("Player");
            auto& roster = s.CreateObject("MonsterRoster").AddComponent<EnemyManager>();
            roster.boy = body("boy");
            roster.boy2 = body("boy2");
            roster.girl = body("girl");
            roster.girl2 = body("girl2");
            roster.Mainplayers = &s.CreateObject("Mainplayers");
            roster.players = {&s.CreateObject("other0"), &s.CreateObject("other1")};
        });
    }
    // Looks among sleeping objects too, since a plain search could miss the ones that were put
    // away, and reads the object's own flag, not its parents'.
    bool Active(const char* name) { return scene().FindIncludingInactive(name)->activeSelf(); }
};

TEST_F(CharacterViewTest, FirstPersonShowsTheRigAndPutsTheBodiesAwayAfterATenthOfASecond) {
    Build(cam::fps, charcter::male);
    EXPECT_TRUE(Active("boy"));
    EXPECT_TRUE(Active("boy2"));
    EXPECT_FALSE(Active("girl"));
    EXPECT_TRUE(Active("Mainplayers"));
    EXPECT_FALSE(Active("other0"));
    EXPECT_FALSE(DeadPoint::Instance().thirdperson);
    // The link to the chosen body is set in first-person view as well; only the thirdperson flag
    // differs.
    EXPECT_EQ(DeadPoint::Instance().third, scene().FindIncludingInactive("boy"));
    // Just past the tenth of a second: the chosen body has gone by now, while boy2 stays active.
    Seconds(0.15f);
    EXPECT_FALSE(Active("boy"));
    EXPECT_TRUE(Active("boy2"));
    EXPECT_TRUE(Active("Mainplayers"));
}

TEST_F(CharacterViewTest, ThirdPersonHidesTheRigAndThePlayerRidesOnTheBody) {
    Build(cam::tps, charcter::female);
    EXPECT_TRUE(Active("girl"));
    EXPECT_FALSE(Active("boy"));
    EXPECT_FALSE(Active("Mainplayers"));
    GameObject& girl = *scene().Find("girl");
    girl.transform.SetPosition({3.0f, 0.0f, 4.0f});
    // Twice the delay after which first-person view puts the body away, so a body still active
    // here is there to stay.
    Seconds(0.2f);
    EXPECT_TRUE(Active("girl")) << "the body stays in third-person view";
    EXPECT_TRUE(DeadPoint::Instance().thirdperson);
    GameObject& player = *scene().Find("Player");
    EXPECT_EQ(player.transform.parent(), &girl.transform);
    // The body moves 2 m after the player was attached; a player placed there only once would now
    // be 2 m behind.
    girl.transform.SetPosition({5.0f, 0.0f, 4.0f});
    Frames(1);
    EXPECT_NEAR(glm::distance(player.transform.position(), girl.transform.position()), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace ocels
