// The monster view and the revive with the Mansion's real monster: the level start's flash
// wakes Rizuzi, a view looks through its camera, and a revive after a watched video puts
// it at the node farthest from the player.
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "game/RegisterGame.h"
#include "monsters/EnemyParent.h"
#include "tests/game/FlowTest.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

class MonsterViewTest : public test::FlowTest {
protected:
    MonsterViewTest() { RegisterGame(GamePart::Monsters); }
    ~MonsterViewTest() override {
        for (const char* kind : {"MonsterRoster", "ActivateEnemy", "Rizuzi", "Charlie", "Dog"}) LevelKinds::Unregister(kind);
    }
    EnemyParent& Rizuzi() { return *Object("Enemy_Rizuzi").GetComponent<EnemyParent>(); }
};

TEST_F(MonsterViewTest, TheFlashWakesTheMonsterAndAViewLooksThroughItsCamera) {
    LoadLevel();
    EXPECT_TRUE(Rizuzi().active()) << "every level opens with the monster awake";
    Camera* monsterCamera = Rizuzi().EnemyCamera();
    ASSERT_NE(monsterCamera, nullptr);
    EXPECT_FALSE(monsterCamera->enabled());

    ocels().ocelsAvailable = 1;
    Press(FlowHud::kOcelButton);
    Frames(1);
    EXPECT_TRUE(monsterCamera->enabled());
    EXPECT_EQ(Camera::main(), nullptr) << "the player's camera is dark";
    Seconds(4.1f);
    EXPECT_FALSE(monsterCamera->enabled());
    EXPECT_NE(Camera::main(), nullptr);
}

TEST_F(MonsterViewTest, ARevivePutsTheMonsterAtTheFarthestNode) {
    LoadLevel();
    Kill();
    Seconds(3.1f);
    Press("ReviveButton");
    ASSERT_TRUE(ads.FinishShow(AdsShowResult::Completed));
    Frames(1);
    const glm::vec3 player = Object("Player").transform.position();
    float farthest = 0.0f;
    for (GameObject* node : scene().FindGameObjectsWithTag("node"))
        farthest = std::max(farthest, glm::distance(node->transform.position(), player));
    const float monster = glm::distance(Rizuzi().transform().position(), player);
    EXPECT_NEAR(monster, farthest, 1.0f);
    EXPECT_EQ(Rizuzi().CurrentState(), EnemyParent::State::Patrolling);
}

}  // namespace
}  // namespace ocels
