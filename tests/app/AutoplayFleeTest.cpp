// The bot chased in the Mansion: it runs for a room behind a door that stops the monster
// (the drawing room's door to the music room, here), stays there while the monster is
// about, and lives.
#include "engine/nav/NavMeshAgent.h"
#include "player/PlayerManager.h"
#include "rules/Messages.h"
#include "tests/app/MansionBotFixture.h"

namespace ocels {
namespace {

class AutoplayFleeTest : public test::MansionBotTest {
protected:
    void SetUp() override { LoadMansion(1.5f); }
};

TEST_F(AutoplayFleeTest, ChasedItHidesBehindARefugesDoorAndLives) {
    // No bags to run for: only the monster matters.
    for (GameObject* bag : scene->FindGameObjectsWithTag("MoneyBag")) bag->SetActive(false);
    bool died = false, chased = false;
    Subscription onDeath(MessageBus::AddListener(Messages::DEATH, [&] { died = true; }));
    Subscription onChase(MessageBus::AddListener<bool>(Messages::CHASE, [&](bool on) { chased = chased || on; }));
    PlayerManager::Instance().Player()->transform.SetPosition({31.0f, 0.0f, 4.0f});  // the drawing room
    MessageBus::Post(Messages::MONSTER_ACTIVATED);
    GameObject* rizuzi = scene->FindIncludingInactive("Enemy_Rizuzi");
    ASSERT_NE(rizuzi, nullptr);
    ASSERT_TRUE(rizuzi->activeInHierarchy());
    rizuzi->GetComponent<NavMeshAgent>()->Warp({22.0f, 0.0f, 6.0f});  // in the hall, in sight
    Play(20.0f);
    EXPECT_TRUE(chased);
    EXPECT_FALSE(died);
    const glm::vec3 at = PlayerManager::Instance().Player()->transform.position();
    EXPECT_GT(at.x, 34.2f) << "in the music room";
    EXPECT_LT(at.z, 6.0f) << "in the music room";
}

}  // namespace
}  // namespace ocels
