// The Endless mode in the Mansion: bags come back once the player has left their floor,
// the count has no total, the monster is never woken by the bags and nothing lets the
// player out.
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/EndlessModeBagsCounter.h"
#include "game/ExitDoor.h"
#include "game/MoneyBag.h"
#include "game/MoneyBagsManager.h"
#include "tests/game/GameTest.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

class EndlessTest : public test::GameTest {
protected:
    void SetUp() override {
        GlobalState::mode = Mode::ENDLESS;
        GlobalState::difficulty = Difficulty::Casual;
        LoadMansionAs("Mansion");
    }
    // An active bag on `floor`.
    MoneyBag& BagOnFloor(int floor) {
        for (GameObject* b : ActiveBags())
            if (FloorManager::Instance().GetFloor(b->transform.position()) == floor) return *b->GetComponent<MoneyBag>();
        ADD_FAILURE() << "no bag on floor " << floor;
        return *ActiveBags().front()->GetComponent<MoneyBag>();
    }
    void PutPlayerAt(const glm::vec3& p) { scene().FindWithTag("Player")->transform.SetPosition(p); }
    static bool Shown(const MoneyBag& bag) {
        return bag.meshRenderer->enabled() && bag.bagCollider->enabled() && bag.gameObject().activeSelf();
    }
};

TEST_F(EndlessTest, ABagCollectedWhileThePlayerStaysOnItsFloorComesBackAtTheNextMinuteCheck) {
    MoneyBag& bag = BagOnFloor(1);
    PutPlayerAt(bag.transform().position());
    bag.TryInteract();
    EXPECT_FALSE(Shown(bag));
    EXPECT_TRUE(bag.gameObject().activeSelf()) << "an Endless bag hides instead of going";
    EXPECT_TRUE(bag.coolingDown());

    // Down the stairs within the minute: still hidden until the check at 60 s.
    Seconds(20.0f);
    PutPlayerAt({5.0f, 0.0f, 5.0f});
    Seconds(39.5f);
    EXPECT_FALSE(Shown(bag));
    Seconds(1.0f);
    EXPECT_TRUE(Shown(bag));
    EXPECT_FALSE(bag.coolingDown());
}

TEST_F(EndlessTest, ABagCollectedFromAnotherFloorComesBackAtOnce) {
    MoneyBag& bag = BagOnFloor(2);
    PutPlayerAt({5.0f, 0.0f, 5.0f});
    bag.TryInteract();
    EXPECT_TRUE(Shown(bag));
    EXPECT_EQ(GlobalState::collectedBags, 1);
}

TEST_F(EndlessTest, TheCountIsTheScoreAndNothingLetsThePlayerOut) {
    Text* counter = scene().Find("EndlessBagsCounter")->GetComponent<Text>();
    EXPECT_EQ(counter->text, L("CollectedBags") + " 0");
    EXPECT_EQ(bus.objectives.back(), L("CollectedBags") + " 0");

    PutPlayerAt({5.0f, 0.0f, 5.0f});
    // More than Casual's six, one second apart.
    for (int i = 1; i <= 8; ++i) {
        BagOnFloor(2).TryInteract();
        Seconds(1.0f);
    }
    EXPECT_EQ(bus.objectives.back(), L("CollectedBags") + " 8");
    EXPECT_EQ(counter->text, L("CollectedBags") + " 8");
    EXPECT_EQ(GlobalState::collectedBags, 8);
    EXPECT_EQ(bus.monsterActivated, 0);
    EXPECT_EQ(analytics.Count("All bags collected"), 0u);
    EXPECT_FALSE(MoneyBagsManager::Instance().CanEscape());

    GlobalState::gameWon = false;
    scene().Find("ExitDoor")->GetComponent<ExitDoor>()->TryInteract();
    EXPECT_EQ(bus.feedback.back(), L("ExitDoorEndless"));
    // Even a manager that somehow allowed it: the Endless exit never wins.
    MoneyBagsManager::Instance().canEscape = true;
    scene().Find("ExitDoor")->GetComponent<ExitDoor>()->TryInteract();
    EXPECT_EQ(bus.feedback.back(), L("ExitDoorEndless"));
    EXPECT_FALSE(GlobalState::gameWon);
    EXPECT_EQ(bus.wins, 0);
    Frames(2);
    EXPECT_EQ(engine.activeSceneName(), "Mansion");
}

}  // namespace
}  // namespace ocels
