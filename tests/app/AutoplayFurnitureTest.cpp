// The bot and the Mansion's furniture: a bag shut in a drawer is taken by tapping the
// drawer open first, then the bag; the doors on the way open by themselves.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "player/PlayerManager.h"
#include "props/Drawer.h"
#include "tests/app/MansionBotFixture.h"

namespace ocels {
namespace {

class AutoplayFurnitureTest : public test::MansionBotTest {
protected:
    void SetUp() override { LoadMansion(1.0f); }
};

TEST_F(AutoplayFurnitureTest, TheBotOpensADrawerToTakeTheBagInIt) {
    // The study desk's drawer holds the only bag left in the house.
    Drawer& drawer = *scene->FindIncludingInactive("study_desk_drawer")->GetComponent<Drawer>();
    GameObject* inside = &drawer.contentCollider->gameObject();
    for (GameObject* bag : scene->FindGameObjectsWithTag("MoneyBag")) bag->SetActive(false);
    inside->SetActive(true);
    ASSERT_FALSE(drawer.contentCollider->enabled());
    PlayerManager::Instance().Player()->transform.SetPosition({3.0f, 0.0f, 13.0f});  // in the corridor, a door away
    Play(20.0f);
    EXPECT_TRUE(drawer.isOpen);
    EXPECT_FALSE(inside->activeSelf()) << "the bag was taken";
}

}  // namespace
}  // namespace ocels
