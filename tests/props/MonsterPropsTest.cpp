// The props around the monsters on the monster hall: the Dog's meat (only in its games),
// the stock and its first hint, the throw, the lure that needs the Dog to see the piece;
// the pumpkin's catch raising the coin multiplier to x2 and x3 and no further; the
// lantern's laugh at most once in 5 s.
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "monsters/DogManager.h"
#include "props/JackO.h"
#include "props/Meat.h"
#include "props/MeatManager.h"
#include "props/MonsterPropKinds.h"
#include "props/RunningPumpkinPickup.h"
#include "tests/monsters/MonsterFixture.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

using State = EnemyParent::State;

const char* kProps = R"(
object Meat name=meat_a at 12 0.5 2
object Meat name=meat_b at 14 0.5 2
object MeatManager name=MeatManager
object RunningPumpkin name=pumpkin at 12 0 8
object JackO name=jacko at 8 0.5 9
)";

class MonsterPropsTest : public test::MonsterTest {
protected:
    MonsterPropsTest() { MonsterPropKinds::Register(); }
    void Load(Enemy enemy, Mode mode = Mode::STANDARD) {
        GlobalState::enemy = enemy;
        GlobalState::mode = mode;
        LoadHall([](std::string& level) { level.insert(level.find("object MonsterRoster"), kProps); });
        Frames(1);
        subs.emplace_back(MessageBus::AddListener<std::string>(Messages::FEEDBACK_LABEL,
                                                              [this](const std::string& t) { feedback.push_back(t); }));
        Count(Messages::MEAT_LEFT, left);
        Count(Messages::MEAT_CONSUMED, consumed);
    }
    MeatManager& Stock() { return *Object("MeatManager").GetComponent<MeatManager>(); }
    DogManager& Dog() { return *Object("Enemy_Dog").GetComponent<DogManager>(); }
    void Tap(const char* name) { Object(name).GetComponent<Interactable>()->TryInteract(); }

    std::vector<std::string> feedback;
    int left = 0, consumed = 0;
};

TEST_F(MonsterPropsTest, MeatAndItsStockAreThereOnlyWithTheDog) {
    for (Enemy e : {Enemy::Rizuzi, Enemy::Charlie, Enemy::Witch, Enemy::Sandbox}) {
        Load(e);
        EXPECT_FALSE(Object("meat_a").activeSelf()) << ToString(e);
        EXPECT_FALSE(Object("MeatManager").activeSelf()) << ToString(e);
    }
    Load(Enemy::Dog);
    Seconds(0.5f);  // past the moment the selection comes to read Rizuzi
    EXPECT_TRUE(Object("meat_a").activeSelf());
    EXPECT_TRUE(Object("MeatManager").activeSelf());
}

TEST_F(MonsterPropsTest, TakingMeatFillsTheStockAndOnlyTheFirstPieceShowsTheHint) {
    Load(Enemy::Dog);
    Stock().LeaveMeat();
    EXPECT_EQ(left, 0) << "an empty stock throws nothing";
    EXPECT_EQ(scene().Find("ThrownMeat"), nullptr);

    Tap("meat_a");
    Seconds(1.0f);  // the first sound has ended
    Tap("meat_b");
    EXPECT_EQ(Stock().GetAvailableMeat(), 2);
    EXPECT_FALSE(Object("meat_a").activeSelf());
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_NE(feedback[0].find("meat"), std::string::npos) << feedback[0];
    EXPECT_FALSE(Interactable::isAnyActive);
    EXPECT_EQ(Audio::recorder()->CountPlays("DogFx", "meatCollect"), 2u);

    // Thrown: 1 m ahead of the player and 1 m up, pushed forwards; the sound follows.
    PlacePlayer(10.0f, 5.0f);
    Stock().LeaveMeat();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(Stock().GetAvailableMeat(), 1);
    GameObject* piece = scene().Find("ThrownMeat");
    ASSERT_NE(piece, nullptr);
    glm::vec3 player = Player().transform.position(), ahead = Player().transform.forward();
    EXPECT_LT(glm::distance(piece->transform.position(), player + ahead + glm::vec3(0, 1, 0)), 0.05f);
    Seconds(1.0f);
    EXPECT_GT(glm::dot(piece->transform.position() - player, ahead), 1.3f) << "it flew on";
    EXPECT_EQ(Audio::recorder()->CountPlays("DogFx", "meatThrow"), 1u);
}

TEST_F(MonsterPropsTest, TheDogGoesForAPieceItCanSeeAndIgnoresOneBehindAWall) {
    Load(Enemy::Dog);
    MessageBus::Post(Messages::CLOAK_EFFECT, true);
    Wake(Dog(), 35.0f, 8.0f);
    // A piece by the thin partition at x = 30, the Dog on its far side within the lure.
    GameObject& hidden = Stock().meat(scene(), {29.6f, 0.1f, 1.5f});
    Seconds(0.5f);
    Dog().agent->Warp({30.5f, 0.0f, 1.5f});
    Seconds(0.5f);
    EXPECT_EQ(consumed, 0);
    EXPECT_TRUE(hidden.GetComponent<Meat>()->canBeCollected);

    // Out of the lure and back in on the same side: it sees the piece, eats, and the piece
    // is gone 2 s later.
    Dog().agent->Warp({33.0f, 0.0f, 1.5f});
    Seconds(0.2f);
    Dog().agent->Warp({28.6f, 0.0f, 1.5f});
    Seconds(0.5f);
    EXPECT_EQ(consumed, 1);
    EXPECT_FALSE(hidden.GetComponent<Meat>()->canBeCollected);
    EXPECT_TRUE(RunUntilState(Dog(), State::Eating, 0.5f));
    Seconds(2.0f);
    EXPECT_FALSE(hidden.activeSelf());
    // About 5 s of eating, then back on patrol.
    EXPECT_TRUE(RunUntilState(Dog(), State::Patrolling, 4.0f));
}

TEST_F(MonsterPropsTest, EachPumpkinRaisesTheMultiplierToTwoThenThreeAndNoFurther) {
    Load(Enemy::Sandbox, Mode::HALLOWEEN);
    int picked = 0;
    Count(Messages::PUMPKIN_PICKED_UP, picked);
    const int expected[] = {2, 3, 3, 3};
    for (int i = 0; i < 4; ++i) {
        Tap("pumpkin");
        EXPECT_EQ(GlobalState::coinMultiplier, expected[i]) << "catch " << i + 1;
        EXPECT_FALSE(Interactable::isAnyActive) << "other props stay usable";
    }
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(feedback, (std::vector<std::string>{"Coin multiplier: x2", "Coin multiplier: x3"}));
}

TEST_F(MonsterPropsTest, TheLanternLaughsAtMostOnceInFiveSeconds) {
    Load(Enemy::Sandbox, Mode::HALLOWEEN);
    for (int i = 0; i < 3; ++i) Tap("jacko");
    EXPECT_EQ(Audio::recorder()->CountPlays("JackO"), 1u);
    EXPECT_FALSE(Interactable::isAnyActive);
    Seconds(5.1f);
    Tap("jacko");
    EXPECT_EQ(Audio::recorder()->CountPlays("JackO"), 2u);
}

}  // namespace
}  // namespace ocels
