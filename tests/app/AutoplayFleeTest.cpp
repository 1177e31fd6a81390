// The bot chased in the Mansion: it runs for a room behind a door that stops the monster
// (the drawing room's door to the music room, here), stays there while the monster searches
// the room outside, and lives; it sprints as it runs.
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/SprintManager.h"
#include "player/PlayerManager.h"
#include "rules/Messages.h"
#include "tests/app/MansionBotFixture.h"

namespace ocels {
namespace {

class AutoplayFleeTest : public test::MansionBotTest {
protected:
    void SetUp() override { LoadMansion(1.5f); }
    // Wakes the monster in the hall, in sight of the player in the drawing room.
    GameObject* Chase() {
        for (GameObject* bag : scene->FindGameObjectsWithTag("MoneyBag")) bag->SetActive(false);
        PlayerManager::Instance().Player()->transform.SetPosition({31.0f, 0.0f, 4.0f});
        MessageBus::Post(Messages::MONSTER_ACTIVATED);
        GameObject* rizuzi = scene->FindIncludingInactive("Enemy_Rizuzi");
        if (rizuzi) rizuzi->GetComponent<NavMeshAgent>()->Warp({22.0f, 0.0f, 6.0f});
        return rizuzi;
    }
};

TEST_F(AutoplayFleeTest, ChasedItPressesTheSprintButton) {
    // The HUD's sprint button: the free first sprint waits for its first press.
    SprintManager* sprint = scene->FindObjectOfType<SprintManager>();
    ASSERT_NE(sprint, nullptr);
    ASSERT_FALSE(sprint->firttim);
    ASSERT_NE(Chase(), nullptr);
    Play(3.0f);
    EXPECT_TRUE(sprint->firttim) << "the free sprint is used";
    EXPECT_TRUE(sprint->isActive);
}

TEST_F(AutoplayFleeTest, ChasedItHidesBehindARefugesDoorAndLives) {
    bool died = false, chased = false;
    Subscription onDeath(MessageBus::AddListener(Messages::DEATH, [&] { died = true; }));
    Subscription onChase(MessageBus::AddListener<bool>(Messages::CHASE, [&](bool on) { chased = chased || on; }));
    ASSERT_NE(Chase(), nullptr);
    // The monster searches the drawing room meanwhile: the bot waits behind the shut door.
    Play(10.0f);
    EXPECT_TRUE(chased);
    EXPECT_EQ(bot.activity(), "hide");
    const glm::vec3 at = PlayerManager::Instance().Player()->transform.position();
    EXPECT_GT(at.x, 34.2f) << "in the music room";
    EXPECT_LT(at.z, 6.0f) << "in the music room";
    // The monster gone, it comes out again, and lives.
    Play(10.0f);
    EXPECT_FALSE(died);
}

}  // namespace
}  // namespace ocels
