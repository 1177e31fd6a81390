// Charlie, the Dog and the small agents on the hall's geometry: the portal pairs Charlie
// draws and where it comes back after a revive, which kinds keep the portals; the Dog's
// visits by difficulty, its reach and its kill that holds until the revive; the running
// pumpkin's wait, the decoration outside Halloween, the rats that scatter once and the
// figures that sway or play their animations by name.
#include "engine/anim/Animator.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Shader.h"
#include "monsters/CharlieManager.h"
#include "monsters/CharliePortal.h"
#include "monsters/DogManager.h"
#include "monsters/EatingRats.h"
#include "monsters/Ghost.h"
#include "monsters/MeanderGirl.h"
#include "monsters/NavAgent.h"
#include "monsters/RunningPumpkinFSM.h"
#include "props/MonsterPropKinds.h"
#include "tests/monsters/MonsterFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ocels {
namespace {

using State = EnemyParent::State;

// Three portals along the hall, a raised stage with a node on it (a pumpkin's other
// height), the rats' corner, a floating girl, a ghost and a piece of decoration.
const char* kAround = R"(
object CharliePortal name=portal_west at 0.2 0 5 rot 90 entry=1
object CharliePortal name=portal_mid at 15 0 9.8 rot 180 entry=1
object CharliePortal name=portal_east at 39.8 0 5 rot 270 entry=1
box 24 0 6 28 1.5 9.9 wood walkable
ramp 22 6 24 9.9 east 1.5 wood
object node name=node_stage at 26 1.5 8
object RunningPumpkin name=pumpkin at 12 0 5
object HalloweenDecoration name=decoration tag=Halloween shape=box size=0.3,0.3,0.3 at 8 0 9
object HalloweenManager name=HalloweenManager
object EatingRats name=rats size=2,1.5,2 rats=2 at 6 0 8
object MeanderGirl name=girl at 30 0 8
object Ghost name=ghost at 32 0 8
)";

class OtherMonstersTest : public test::MonsterTest {
protected:
    OtherMonstersTest() { MonsterPropKinds::Register(); }
    Scene& Load(Enemy enemy, Mode mode = Mode::STANDARD) {
        GlobalState::enemy = enemy;
        GlobalState::mode = mode;
        return LoadHall([](std::string& level) {
            // Inside the hall room, before the objects at the end.
            level.insert(level.find("object MonsterRoster"), kAround);
        });
    }
    CharlieManager& Charlie() { return *Object("Enemy_Charlie").GetComponent<CharlieManager>(); }
    DogManager& Dog() { return *Object("Enemy_Dog").GetComponent<DogManager>(); }
};

TEST_F(OtherMonstersTest, CharlieNeverWalksIntoThePortalItCameOutOfNorComesOutOfTheOneItWentInto) {
    Load(Enemy::Charlie);
    Frames(2);
    CharlieManager& charlie = Charlie();
    ASSERT_EQ(charlie.portals.size(), 3u);
    GameObject* previous = nullptr;
    for (int i = 0; i < 200; ++i) {
        GameObject *walk = nullptr, *out = nullptr;
        charlie.GetPortalsPair(walk, out, previous);
        ASSERT_TRUE(walk && out);
        EXPECT_NE(walk, previous);
        EXPECT_NE(out, walk);
        for (GameObject* p : charlie.portals) EXPECT_EQ(p->GetComponent<CharliePortal>()->isNext, p == out);
        previous = out;
    }
}

TEST_F(OtherMonstersTest, CharlieWalksToAPortalFadesThroughAndAfterAReviveStandsAtTheFarthestEntry) {
    Load(Enemy::Charlie);
    Frames(1);
    PlacePlayer(5.0f, 9.0f);
    MessageBus::Post(Messages::CLOAK_EFFECT, true);  // left alone, it only travels
    Wake(Charlie(), 20.0f, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return Charlie().Travelling(); }, 60.0f));
    Seconds(1.5f);
    EXPECT_NEAR(Shader::GetGlobalFloat(CharlieManager::kTransparency), 0.3f, 0.02f);
    ASSERT_TRUE(RunUntil([&] { return !Charlie().Travelling(); }, 6.0f));
    EXPECT_NEAR(Shader::GetGlobalFloat(CharlieManager::kTransparency), 0.6f, 1e-5f);
    EXPECT_NE(Charlie().PreviousTeleportingPortal(), Charlie().WalkingPortal());

    // The player at the west end: the east portal is the farthest.
    PlacePlayer(2.0f, 5.0f);
    MessageBus::Post(Messages::REVIVE);
    Frames(1);
    glm::vec3 entry = Object("portal_east").GetComponent<CharliePortal>()->GetEntryPoint()->position();
    EXPECT_LT(glm::distance(glm::vec2(Charlie().transform().position().x, Charlie().transform().position().z),
                            glm::vec2(entry.x, entry.z)),
              0.5f);
    EXPECT_EQ(Charlie().CurrentState(), State::Patrolling);
}

TEST_F(OtherMonstersTest, OnlyTheKindsThatTravelByPortalsKeepThem) {
    struct Case {
        Enemy enemy;
        bool kept;
    } cases[] = {{Enemy::Charlie, true}, {Enemy::Double, true},  {Enemy::Sorcerer, true}, {Enemy::GhostW, true},
                 {Enemy::Demon, true},   {Enemy::Ocel, true},    {Enemy::Rizuzi, false},  {Enemy::Dog, false},
                 {Enemy::Witch, false},  {Enemy::Sandbox, false}};
    for (const Case& c : cases) {
        Load(c.enemy);
        Frames(1);
        for (const char* name : {"portal_west", "portal_mid", "portal_east"})
            EXPECT_EQ(Object(name).activeSelf(), c.kept) << ToString(c.enemy) << " " << name;
    }
}

TEST_F(OtherMonstersTest, TheDogComesLookingAtIntervalsByDifficulty) {
    EXPECT_EQ(DogManager::MaxPatrolTimeFor(Difficulty::Casual), 999.0f);
    EXPECT_EQ(DogManager::MaxPatrolTimeFor(Difficulty::Easy), 999.0f);
    EXPECT_EQ(DogManager::MaxPatrolTimeFor(Difficulty::Normal), 45.0f);
    EXPECT_EQ(DogManager::MaxPatrolTimeFor(Difficulty::Hard), 30.0f);
    EXPECT_EQ(DogManager::MaxPatrolTimeFor(Difficulty::Nightmare), 20.0f);

    // At Normal a dog that never sees the player walks to where it is after 45 s.
    GlobalState::difficulty = Difficulty::Normal;
    Load(Enemy::Dog);
    Frames(1);
    MessageBus::Post(Messages::CLOAK_EFFECT, true);
    Wake(Dog(), 35.0f, 8.0f);
    bool visited = false;
    RunUntil([&] { return (visited = Dog().CurrentState() == State::CheckLastKnownLocation); }, 44.0f);
    EXPECT_FALSE(visited) << "too early";
    EXPECT_TRUE(RunUntil([&] { return Dog().CurrentState() == State::CheckLastKnownLocation; }, 4.0f));
}

TEST_F(OtherMonstersTest, TheDogKillsWithinTwoMetresAndHoldsItsAttackUntilTheRevive) {
    Load(Enemy::Dog);
    Frames(1);
    PlacePlayer(10.0f, 1.0f);
    Wake(Dog(), 8.3f, 1.0f);  // 1.7 m off: within reach at the chase's first check
    ASSERT_TRUE(RunUntilState(Dog(), State::Attack, 1.0f));
    Seconds(10.0f);
    EXPECT_EQ(Dog().CurrentState(), State::Attack);
    EXPECT_TRUE(Dog().IsPlayerDead());
    EXPECT_EQ(Audio::recorder()->CountPlays("DogFx", "attack"), 1u);
    MessageBus::Post(Messages::REVIVE);
    EXPECT_EQ(Dog().CurrentState(), State::Patrolling);
    EXPECT_FALSE(Dog().IsPlayerDead());
}

TEST_F(OtherMonstersTest, APumpkinWaitsSpinningUntilThePlayerComesWithinTwoMetresThenRunsUpAndSits) {
    Load(Enemy::Sandbox, Mode::HALLOWEEN);
    Frames(1);
    auto& pumpkin = *Object("pumpkin").GetComponent<RunningPumpkinFSM>();
    EXPECT_EQ(pumpkin.TargetNode(), &Object("node_stage"));
    PlacePlayer(12.0f, 2.9f);  // 2.1 m away
    glm::quat before = pumpkin.transform().rotation();
    Seconds(3.0f);
    EXPECT_EQ(pumpkin.CurrentState(), RunningPumpkinFSM::State::WaitingForPlayer);
    EXPECT_GT(std::abs(glm::dot(before, pumpkin.transform().rotation()) - 1.0f), 1e-3f) << "it spins";
    PlacePlayer(12.0f, 3.5f);
    EXPECT_TRUE(RunUntil([&] { return pumpkin.CurrentState() == RunningPumpkinFSM::State::Running; }, 0.2f));
    ASSERT_FALSE(pumpkin.PickUpCollider()->enabled());
    // Followed, it gets up on the stage and sits, and only then can it be caught.
    bool sat = RunUntil([&] {
        PlacePlayer(pumpkin.transform().position().x - 1.0f, pumpkin.transform().position().z);
        return pumpkin.CurrentState() == RunningPumpkinFSM::State::Sitting;
    }, 60.0f);
    ASSERT_TRUE(sat);
    EXPECT_GT(pumpkin.transform().position().y, 1.0f);
    EXPECT_TRUE(pumpkin.PickUpCollider()->enabled());
}

TEST_F(OtherMonstersTest, OutsideHalloweenNoPumpkinRunsAndTheDecorationGoes) {
    GlobalState::coinMultiplier = 3;
    Load(Enemy::Sandbox, Mode::STANDARD);
    Frames(1);
    EXPECT_EQ(GlobalState::coinMultiplier, 1);
    EXPECT_FALSE(Object("pumpkin").activeSelf());
    EXPECT_FALSE(Object("decoration").activeSelf());
    Load(Enemy::Sandbox, Mode::HALLOWEEN);
    Frames(1);
    EXPECT_TRUE(Object("pumpkin").activeSelf());
    EXPECT_TRUE(Object("decoration").activeSelf());
}

TEST_F(OtherMonstersTest, TheRatsScatterOnceAndOnlyForThePlayer) {
    Load(Enemy::Sandbox);
    Frames(1);
    auto& rats = *Object("rats").GetComponent<EatingRats>();
    ASSERT_EQ(rats.rats.size(), 2u);
    // A monster walking in does nothing.
    Object("Enemy_Rizuzi").SetActive(true);
    Object("Enemy_Rizuzi").transform.SetPosition({6.0f, 0.0f, 8.0f});
    Seconds(1.5f);
    EXPECT_TRUE(Object("rats").activeSelf());
    for (GameObject* rat : rats.rats) EXPECT_FALSE(rat->GetComponent<Patrol>()->enabled());
    PlacePlayer(6.0f, 8.0f);
    Seconds(0.5f);
    EXPECT_TRUE(Object("rats").activeSelf()) << "the squeal comes a second before they run";
    Seconds(1.0f);
    EXPECT_FALSE(Object("rats").activeSelf());
    for (GameObject* rat : rats.rats) EXPECT_TRUE(rat->GetComponent<NavAgent>()->patrolling());
}

TEST_F(OtherMonstersTest, TheGirlSwaysAboutWhereSheFloatsAndTheGhostPlaysItsAnimationsByName) {
    Load(Enemy::Sandbox);
    Frames(1);
    auto& girl = *Object("girl").GetComponent<MeanderGirl>();
    // Where she floats: 0.3 m above the spot, swaying at most a quarter metre each way.
    const glm::vec3 rest(0.0f, 0.3f, 0.0f);
    glm::vec3 offset = girl.objectToMeander->localPosition - rest;
    EXPECT_LE(std::abs(offset.x), 0.25f + 1e-4f);
    EXPECT_LE(std::abs(offset.y), 0.25f + 1e-4f);
    Seconds(0.5f);
    EXPECT_GT(glm::distance(offset + rest, girl.objectToMeander->localPosition), 0.01f) << "she sways";

    auto& ghost = *Object("ghost").GetComponent<Ghost>();
    ghost.Rotateleft();
    EXPECT_EQ(ghost.myanimator.front()->currentState(), "RoatetLeft");
    ghost.wierd();
    EXPECT_EQ(ghost.myanimator.front()->currentState(), "Weird");
}

}  // namespace
}  // namespace ocels
