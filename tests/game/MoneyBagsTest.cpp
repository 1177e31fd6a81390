// The bag manager in the Mansion's geometry: which bags stay per floor for each scene and
// difficulty, the count, the third bag, the last needed bag, the objective line and the
// monster speed; and the random spread of scenes that hand over a pool.
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "game/MoneyBag.h"
#include "game/MoneyBagsManager.h"
#include "tests/game/GameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace ocels {
namespace {

// Loads the Mansion's level file under different scene names, since the manager chooses its rules
// by the name, then taps bags and compares the manager's fields, the active bags, the bus record
// and the analytics. Difficulty and mode are set before the load, as the manager and the bags read
// them when the scene starts. The tests of the preset count and of the pool build small scenes by
// hand instead, under a name without rules. The speed test adds a component that fights over the
// monster's speed and a scene system that records who won.
class MoneyBagsTest : public test::GameTest {
protected:
    MoneyBagsManager& manager() { return MoneyBagsManager::Instance(); }
    // Taps the first active bag the way the interaction manager does.
    void TapABag() {
        // A collected bag goes inactive outside the Endless mode, so calling this again takes
        // another bag. The assertion ends this helper alone, not the test that called it.
        auto bags = ActiveBags();
        ASSERT_FALSE(bags.empty());
        bags.front()->GetComponent<MoneyBag>()->TryInteract();
    }
};

TEST_F(MoneyBagsTest, EachSceneKeepsItsFloorCapsAndNeedsItsCount) {
    // All rows use the same geometry, so differences in the bags left come from the rules. The
    // first two rows show that difficulty changes the count needed (20 or 6) but not the floor
    // caps: 12 + 6 + 12 = 30 bags stay both times.
    struct Case {
        const char* scene;
        Difficulty difficulty;
        Level level;                 // the rules the scene plays by
        int bagsToCollect;
        std::array<int, 3> perFloor;  // bags left on floors 0, 1 and 2
    } cases[] = {
        {"Mansion", Difficulty::Normal, Level::Mansion, 20, {12, 6, 12}},
        {"Mansion", Difficulty::Casual, Level::Mansion, 6, {12, 6, 12}},
        {"Hospital", Difficulty::Easy, Level::Hospital, 12, {7, 5, 7}},
        {"MonsterCastle", Difficulty::Easy, Level::Hospital, 12, {7, 5, 7}},
        {"oldcity", Difficulty::Normal, Level::Hospital, 20, {10, 6, 9}},
        {"School", Difficulty::Easy, Level::School, 12, {12, 6, 12}},
        {"Prison", Difficulty::Hard, Level::Prison, 9, {}},   // nothing thinned
        {"FOREST", Difficulty::Normal, Level::FOREST, 20, {}}, // no rule row: nothing thinned
    };
    for (const auto& c : cases) {
        test::ResetProcessState();
        GlobalState::difficulty = c.difficulty;
        GlobalState::level2 = Level2::OldVillage;
        LoadMansionAs(c.scene);
        EXPECT_EQ(GlobalState::level, c.level) << c.scene;
        EXPECT_EQ(GlobalState::level2, Level2::OldVillage) << "the menu's choice stays: " << c.scene;
        EXPECT_EQ(manager().bagsToCollect, c.bagsToCollect) << c.scene;
        // An all-zero perFloor marks a scene whose bags must not be thinned, and sends the case to
        // the other branch.
        if (c.perFloor != std::array<int, 3>{}) {
            EXPECT_EQ(BagsPerFloor(), c.perFloor) << c.scene;
        } else {
            // Goes through all the scene's objects rather than ActiveBags(), which would leave out
            // the very bags that were wrongly switched off.
            for (auto& o : scene().objects()) {
                if (o->tag() == "MoneyBag") {
                    EXPECT_TRUE(o->activeSelf()) << "every placed bag stays: " << c.scene;
                }
            }
            // More than the 30 bags that the largest caps in the table leave, so a thinned scene
            // could not pass.
            EXPECT_GT(ActiveBags().size(), 40u) << c.scene;
        }
        EXPECT_EQ(bus.objectives.back(), L("CollectedBags") + " 0/" + std::to_string(c.bagsToCollect)) << c.scene;
    }
}

TEST_F(MoneyBagsTest, AFloorWithFewerBagsThanItsCapKeepsThemAll) {
    GlobalState::difficulty = Difficulty::Normal;
    LoadMansionAs("Mansion", [](Scene& s) {
        // Leave only four bag places on the first floor (3.2 m to 6.4 m up).
        int left = 4;
        for (GameObject* bag : s.FindGameObjectsWithTag("MoneyBag")) {
            const float y = bag->transform.position().y;
            // The counter goes down only for bags within the height range: the first four see 4,
            // 3, 2 and 1 and stay, the fifth sees 0 and is switched off. This runs before the
            // objects wake, so the manager finds four bags where its cap is six.
            if (y >= 3.2f && y < 6.4f && left-- <= 0) bag->SetActive(false);
        }
    });
    EXPECT_EQ(BagsPerFloor(), (std::array<int, 3>{12, 4, 12}));
}

TEST_F(MoneyBagsTest, TheThinningDrawsDifferentBagsInDifferentGames) {
    std::set<std::string> first, second;
    LoadMansionAs("Mansion");
    for (GameObject* b : ActiveBags()) first.insert(b->name);
    // The fixture seeds the random numbers once, in its constructor, and the test does not seed
    // them again here, so the second load draws on from where the first stopped.
    LoadMansionAs("Mansion");
    for (GameObject* b : ActiveBags()) second.insert(b->name);
    // The names are collected in a set, so 30 (12 + 6 + 12) also shows that no two remaining bags
    // share a name.
    EXPECT_EQ(first.size(), 30u);
    EXPECT_NE(first, second);
}

TEST_F(MoneyBagsTest, TheThirdBagWakesTheMonsterAndTheLastNeededOneOpensTheWay) {
    GlobalState::difficulty = Difficulty::Easy;
    // The Hospital caps leave 7 + 5 + 7 = 19 bags: enough for the 12 needed, with 7 over for the
    // tap after the way is open.
    LoadMansionAs("Hospital");
    ASSERT_EQ(manager().bagsToCollect, 12);
    for (int i = 1; i <= 11; ++i) {
        Seconds(1.0f);  // a bag's sound has one voice: one pick-up at a time
        TapABag();
        EXPECT_FALSE(Interactable::isAnyActive) << "a bag ends its use at once";
        EXPECT_EQ(bus.objectives.back(), L("CollectedBags") + " " + std::to_string(i) + "/12");
        // Stays at 1 from the third bag on: later bags must not post the message again.
        EXPECT_EQ(bus.monsterActivated, i >= 3 ? 1 : 0) << "after bag " << i;
    }
    EXPECT_FALSE(manager().CanEscape());
    EXPECT_EQ(analytics.Count("All bags collected"), 0u);

    // Remembered so that the last needed bag can be shown to add exactly one objective line, the
    // way out in place of "12/12".
    const size_t lines = bus.objectives.size();
    Seconds(1.0f);
    TapABag();
    EXPECT_TRUE(manager().CanEscape());
    ASSERT_EQ(bus.objectives.size(), lines + 1) << "the count line is not posted after the way out";
    EXPECT_EQ(bus.objectives.back(), L("FindTheExitAndEscape"));
    EXPECT_EQ(analytics.Count("All bags collected"), 1u);
    EXPECT_EQ(analytics.Count("Bag collected"), 12u);
    EXPECT_EQ(GlobalState::collectedBags, 12);
    EXPECT_EQ(sounds().CountPlays("fx", "takeIt"), 12u);
    EXPECT_EQ(ActiveBags().size(), 19u - 12u) << "collected bags are gone";

    // Once out is allowed, a bag says so and stays.
    GameObject* bag = ActiveBags().front();
    bag->GetComponent<MoneyBag>()->TryInteract();
    EXPECT_TRUE(bag->activeSelf());
    EXPECT_EQ(bus.feedback.back(), L("YouHaveEnough"));
    EXPECT_EQ(manager().bagsCollected, 12);
    EXPECT_EQ(bus.monsterActivated, 1);
    EXPECT_FALSE(Interactable::isAnyActive);
}

TEST_F(MoneyBagsTest, TheHudShowsTheObjectiveLine) {
    GlobalState::difficulty = Difficulty::Hard;
    LoadMansionAs("Mansion");
    Text* line = scene().Find("Objective")->GetComponent<Text>();
    ASSERT_NE(line, nullptr);
    // Hard needs 30 bags here, exactly as many as the floor caps leave, so a lower cap would make
    // the game impossible to finish.
    EXPECT_EQ(line->text, L("CollectedBags") + " 0/30");
    TapABag();
    EXPECT_EQ(line->text, L("CollectedBags") + " 1/30");
    // Outside the Endless mode the Endless counter is off.
    EXPECT_EQ(scene().Find("EndlessBagsCounter"), nullptr);
}

TEST_F(MoneyBagsTest, HalloweenShowsTreatsAndCountsThem) {
    GlobalState::mode = Mode::HALLOWEEN;
    GlobalState::difficulty = Difficulty::Casual;
    LoadMansionAs("Mansion");
    EXPECT_EQ(bus.objectives.back(), L("CollectedTreats") + " 0/6");
    MoneyBag* bag = ActiveBags().front()->GetComponent<MoneyBag>();
    ASSERT_TRUE(bag->meshRenderer && bag->treats);
    EXPECT_FALSE(bag->meshRenderer->enabled());
    EXPECT_TRUE(bag->treats->activeSelf());

    GlobalState::mode = Mode::STANDARD;
    LoadMansionAs("Mansion");
    // Fetched again because the load replaced the scene, and the earlier pointer belonged to a bag
    // of the old one.
    bag = ActiveBags().front()->GetComponent<MoneyBag>();
    EXPECT_TRUE(bag->meshRenderer->enabled());
    EXPECT_FALSE(bag->treats->activeSelf());
    EXPECT_NE(bag->bagCollider, nullptr);
}

TEST_F(MoneyBagsTest, APresetOfNoBagsInAnUnlistedSceneLetsTheFirstBagOpenTheWay) {
    // A scene that maps to no line keeps its preset and the selected level's rules.
    GlobalState::level = Level::Mansion;
    LoadScene(
        [](Scene& s) {
            s.CreateObject("MoneyBagsManager").AddComponent<MoneyBagsManager>().bagsToCollect = 0;
            GameObject& bag = s.CreateObject("bag");
            bag.SetTag("MoneyBag");
            bag.AddComponent<MoneyBag>();
        },
        "Lighthouse");
    bus.Listen();
    Frames(1);
    EXPECT_EQ(GlobalState::level, Level::Mansion);
    EXPECT_EQ(manager().bagsToCollect, 0);
    // One bag is already past a need of zero, so the way opens. The analytics event wants the
    // count to equal the need, and 1 is not 0, so it is not sent.
    scene().Find("bag")->GetComponent<MoneyBag>()->TryInteract();
    EXPECT_TRUE(manager().CanEscape());
    EXPECT_EQ(bus.objectives.back(), L("FindTheExitAndEscape"));
    EXPECT_EQ(analytics.Count("All bags collected"), 0u) << "1 bag is not exactly 0 bags";
}

// Sets the agent's speed from a timed task every frame, as the monster's own logic does.
class MonsterSpeedLogic : public Component {
    OCELS_COMPONENT(MonsterSpeedLogic)
public:
    void Start() override { StartCoroutine(Loop()); }
    Task Loop() {
        while (true) {
            // The agent is looked up on each turn, so the loop carries on without one.
            if (auto* agent = GetComponent<NavMeshAgent>()) agent->speed = 0.7f;
            // Gives control back until the next frame; without it the loop would never return.
            co_await NextFrame();
        }
    }
};

// Records, each frame after the Update phase (when the agents move), the speed they move at.
class SpeedProbe : public SceneSystem {
public:
    explicit SpeedProbe(Scene&) {}
    void AfterUpdate(Scene& scene, float) override {
        GameObject* monster = scene.Find("Enemy_Rizuzi");
        // A frame without the monster is recorded as -1, so the list keeps one entry per frame and
        // its last entry is the latest frame's.
        seen.push_back(monster ? monster->GetComponent<NavMeshAgent>()->speed : -1.0f);
    }
    std::vector<float> seen;
};

TEST_F(MoneyBagsTest, FromThreeSecondsTheMonstersWalkAtTheDifficultysSpeed) {
    GlobalState::difficulty = Difficulty::Nightmare;
    LoadMansionAs("Mansion", [](Scene& s) {
        GameObject* monster = s.FindIncludingInactive("Enemy_Rizuzi");
        monster->SetActive(true);
        monster->AddComponent<NavMeshAgent>();
        monster->AddComponent<MonsterSpeedLogic>();
        // A monster without an agent is skipped.
        GameObject& ghost = s.CreateObject("ghost");
        ghost.SetTag("Enemy");
        // Asking for the system creates it, so it records from the first frame; the same call
        // after the load returns that probe with its list.
        s.System<SpeedProbe>();
    });
    auto& probe = scene().System<SpeedProbe>();
    // With the frame run by the load this is still under three seconds; the 0.2 s that follow
    // carry it past.
    Seconds(2.9f);
    EXPECT_FALSE(manager().ACTIVE);
    EXPECT_FLOAT_EQ(probe.seen.back(), 0.7f);
    Seconds(0.2f);
    EXPECT_TRUE(manager().ACTIVE);
    EXPECT_FLOAT_EQ(manager().speed, 2.8f);
    Frames(1);
    EXPECT_FLOAT_EQ(probe.seen.back(), 2.8f) << "the override wins over the monster's own speed";
    // The ghost is in the list although it has no agent to set a speed on.
    EXPECT_EQ(manager().allenemy.size(), 2u);
}

TEST_F(MoneyBagsTest, TheSpreadSwitchesOnThePoolBagsItsListNames) {
    GlobalState::difficulty = Difficulty::Hard;
    std::vector<int> preset(36, 0);
    // Slots 6 to 35 hold 20 to 49 and the first six stay 0. Draws from 1 to 52 must avoid the
    // numbers present, which leaves 1 to 19 and 50 to 52.
    for (int k = 6; k < 36; ++k) preset[static_cast<size_t>(k)] = 14 + k;  // 20 .. 49
    LoadScene(
        [&](Scene& s) {
            auto& m = s.CreateObject("MoneyBagsManager").AddComponent<MoneyBagsManager>();
            m.list = preset;
            // Indices 0 to 52, so the highest number that can be drawn still names a bag.
            for (int i = 0; i < 53; ++i) {
                GameObject& bag = s.CreateObject("pool_" + std::to_string(i));
                bag.SetActive(false);
                m.array.emplace_back(&bag);
            }
        },
        "Lighthouse");
    Frames(1);
    const std::vector<int>& list = manager().list;
    // Slots 1 to 5 are the drawn ones; slot 0 is left at 0, which is itself a valid pool index.
    std::set<int> drawn(list.begin() + 1, list.begin() + 6);
    EXPECT_EQ(drawn.size(), 5u) << "distinct";
    for (int n : drawn) {
        EXPECT_TRUE(n >= 1 && n <= 52) << n;
        EXPECT_TRUE(n < 20 || n > 49) << n << " was already in the list";
    }
    EXPECT_EQ(manager().Rand, list[5]);
    EXPECT_EQ(list[0], 0);

    auto active = [&] {
        std::set<int> on;
        for (int i = 0; i < 53; ++i)
            if (scene().FindIncludingInactive("pool_" + std::to_string(i))->activeSelf()) on.insert(i);
        return on;
    };
    Seconds(0.9f);
    EXPECT_TRUE(active().empty()) << "the pool waits a second";
    Seconds(0.2f);
    // The first 34 slots are used: 0, the five drawn numbers and 20 to 47 from slots 6 to 33. The
    // last two slots, 48 and 49, stay off.
    EXPECT_EQ(active(), std::set<int>(list.begin(), list.begin() + 34));
}

TEST_F(MoneyBagsTest, AShortSpreadListNeverReadsPastItsEnd) {
    GlobalState::difficulty = Difficulty::Nightmare;
    LoadScene(
        [](Scene& s) {
            auto& m = s.CreateObject("MoneyBagsManager").AddComponent<MoneyBagsManager>();
            // Three entries against a Lenght of 6, and a 7 that lies outside the pool of three
            // bags.
            m.list = {7, 0, 0};
            m.Lenght = 6;
            for (int i = 0; i < 3; ++i) m.array.emplace_back(&s.CreateObject("pool_" + std::to_string(i)));
        },
        "Lighthouse");
    // Opened before the first frame, so it catches a warning from the starts as well as one from
    // the spread a second later.
    Log::Capture log;
    Seconds(1.5f);
    EXPECT_TRUE(log.Contains("shorter"));
    EXPECT_EQ(manager().list.size(), 3u);
}

}  // namespace
}  // namespace ocels
