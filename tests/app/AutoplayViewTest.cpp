// The bot and the monster's view: with ocels in stock it looks through the monster's eyes
// when the monster is close but out of sight (here on the floor below), stands still while
// the view lasts, and spends nothing while it can see the monster itself.
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/OcelsManager.h"
#include "game/Vision.h"
#include "player/PlayerManager.h"
#include "tests/app/MansionBotFixture.h"

namespace ocels {
namespace {

class AutoplayViewTest : public test::MansionBotTest {
protected:
    void SetUp() override { LoadMansion(1.5f); }
    // Stands the player at `feet` and the monster at `monster`.
    void Place(glm::vec3 feet, glm::vec3 monster) {
        PlayerManager::Instance().Player()->transform.SetPosition(feet);
        GameObject* rizuzi = scene->FindIncludingInactive("Enemy_Rizuzi");
        ASSERT_NE(rizuzi, nullptr);
        rizuzi->GetComponent<NavMeshAgent>()->Warp(monster);
        rizuzi->GetComponent<NavMeshAgent>()->Stop();
        engine.RunFrames(70, kDt);  // the floor service looks once a second
    }
};

TEST_F(AutoplayViewTest, TheBotLooksThroughTheMonstersEyesWhenItIsCloseButUnseen) {
    OcelsManager::Instance().ocelsAvailable = 2;
    Place({4.5f, 3.45f, 5.0f}, {4.5f, 0.0f, 5.0f});  // the library, and the room above it
    Play(0.5f);
    ASSERT_EQ(bot.viewsUsed(), 1);
    EXPECT_TRUE(Vision::Instance().isVisionActive);
    EXPECT_EQ(bot.activity(), "view");
    EXPECT_EQ(OcelsManager::Instance().GetAvailableOcels(), 1);
    Play(4.0f);
    EXPECT_FALSE(Vision::Instance().isVisionActive);
    EXPECT_EQ(bot.viewsUsed(), 1) << "one look, then a while before the next";
}

TEST_F(AutoplayViewTest, WithoutOcelsTheBotNeverOpensTheOffer) {
    OcelsManager::Instance().ocelsAvailable = 0;
    Place({4.5f, 3.45f, 5.0f}, {4.5f, 0.0f, 5.0f});
    Play(0.5f);
    EXPECT_EQ(bot.viewsUsed(), 0);
    EXPECT_FALSE(scene->Find("MoreOcelsWindow")) << "the offer window stays shut";
}

}  // namespace
}  // namespace ocels
