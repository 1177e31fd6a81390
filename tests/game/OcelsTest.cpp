// The ocel stock in the Mansion: how many pickups each difficulty places, finds and the
// twelfth, the potion's five, the level start's flash and reset, the HUD count, and the
// Endless pickups that come back from another floor only.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/ExtraOcelsEffect.h"
#include "game/Ocel.h"
#include "tests/game/FlowTest.h"

#include <gtest/gtest.h>

#include <set>

namespace ocels {
namespace {

// Each test loads the Mansion, takes real pickups through TryInteract and then compares three
// views of the same stock: the manager's own numbers, the HUD text, and the messages, sounds and
// analytics that were recorded. Difficulty, mode and enemy go into GlobalState before the load,
// because the level is built from them.
class OcelsTest : public test::FlowTest {
protected:
    // Pickups that have gone inactive are not in this list, so its size is the number still to be
    // found.
    std::vector<Ocel*> PlacedOcels() { return scene().FindObjectsOfType<Ocel>(); }
    void TakeAnOcel() {
        auto placed = PlacedOcels();
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller runs
        // on with nothing taken.
        ASSERT_FALSE(placed.empty());
        placed.front()->TryInteract();
    }
    Text& Count() { return *Object("OcelsCount").GetComponent<Text>(); }
};

TEST_F(OcelsTest, EachDifficultyPlacesItsTierOfDistinctPickups) {
    const std::pair<Difficulty, size_t> cases[] = {{Difficulty::Casual, 16}, {Difficulty::Easy, 14},
                                                   {Difficulty::Normal, 11}, {Difficulty::Hard, 2},
                                                   {Difficulty::Nightmare, 0}};
    for (auto [difficulty, expected] : cases) {
        // GlobalState outlives a scene, so each pass first resets it and only then sets its own
        // difficulty.
        test::ResetProcessState();
        GlobalState::difficulty = difficulty;
        LoadMansionAs("Mansion");
        // 0.9 s and then 0.2 s more bracket the one-second mark at which the pickups appear.
        Seconds(0.9f);
        EXPECT_TRUE(PlacedOcels().empty()) << "pickups come out a second in";
        Seconds(0.2f);
        EXPECT_EQ(PlacedOcels().size(), expected) << ToString(difficulty);
        // A set drops duplicates, so 16 entries left from 16 drawn means that none repeats. All 16
        // are checked on every difficulty, even on Nightmare, which places none.
        std::set<int> slots(ocels().list.begin(), ocels().list.begin() + 16);
        EXPECT_EQ(slots.size(), 16u) << "the drawn slots never repeat a number";
        for (int i = 1; i < ocels().Lenght; ++i) {
            EXPECT_GE(ocels().list[static_cast<size_t>(i)], 1);
            EXPECT_LE(ocels().list[static_cast<size_t>(i)], OcelsManager::kHighestDrawn);
        }
    }
}

TEST_F(OcelsTest, TheLevelStartsWithAFlashOfTheViewAndAnEmptyStock) {
    // The checks below need the moment before the stock is emptied. LoadLevel would be too late,
    // as the stock already reads 0 when it returns.
    LoadMansionAs("Mansion");
    // The flash spent one ocel before anything was found, and woke the monster.
    EXPECT_EQ(analytics.Count("First ocel used"), 1u);
    EXPECT_TRUE(GlobalState::ocelUsed);
    EXPECT_EQ(ocels().ocelsCounter, 1);
    EXPECT_FALSE(vision().isVisionActive) << "the flash lasts a hundredth of a second";
    EXPECT_TRUE(Object("PlayerCamera").GetComponent<Camera>()->enabled());
    // Listening starts after the load, so the wake-up sent by the flash is not counted and a
    // second one would show up as 1.
    flow.Listen();
    Seconds(1.1f);
    EXPECT_EQ(ocels().GetAvailableOcels(), 0);
    EXPECT_EQ(Count().text, "0");
    EXPECT_EQ(flow.Count(Messages::MONSTER_ACTIVATED), 0) << "no second wake-up";
}

TEST_F(OcelsTest, FindsCountAndTheTwelfthPostsOnce) {
    // Thirteen finds need at least thirteen pickups. Casual places 16, which leaves the 3 checked
    // below, while Normal with its 11 would run out.
    GlobalState::difficulty = Difficulty::Casual;
    LoadLevel();
    Animator& icon = *Object("OcelIcon").GetComponent<Animator>();
    // The loop goes one past twelve, so a message repeated at the thirteenth find would be
    // noticed.
    for (int i = 0; i < 13; ++i) {
        TakeAnOcel();
        EXPECT_TRUE(icon.IsTriggerSet("highlight")) << "the icon flashes at every find";
        Seconds(1.0f);  // one find sound at a time
    }
    // Nothing is spent here, so the stock, the level's tally and the global tally must all agree.
    EXPECT_EQ(ocels().GetAvailableOcels(), 13);
    EXPECT_EQ(ocels().ocelsCollected, 13);
    EXPECT_EQ(GlobalState::collectedOcels, 13);
    EXPECT_EQ(flow.Count(Messages::ALL_OCELS_COLLECTED), 1);
    EXPECT_EQ(flow.Count(Messages::UPDATE_OCELS_COUNTER), 13);
    EXPECT_EQ(analytics.Count("Ocel collected"), 13u);
    EXPECT_EQ(PlacedOcels().size(), 3u) << "taken pickups are gone";
    EXPECT_EQ(Count().text, "13");
    EXPECT_EQ(sounds().CountPlays("fx", "ocel"), 13u);
}

TEST_F(OcelsTest, ThePotionAddsFiveEvenToAnEmptyStock) {
    LoadLevel();
    ASSERT_EQ(ocels().GetAvailableOcels(), 0);
    ExtraOcelsEffect& potion = Object("OcelsManager").AddComponent<ExtraOcelsEffect>();
    // No frame runs before the checks, so the five ocels must be added in the part of the
    // coroutine that runs at once, before its first wait.
    potion.StartCoroutine(potion.StartEffect());
    EXPECT_EQ(ocels().GetAvailableOcels(), 5);
    EXPECT_EQ(Count().text, "5");
    EXPECT_FALSE(Object("AddMoreOcels").GetComponent<Image>()->enabled()) << "no invitation with ocels in stock";
}

TEST_F(OcelsTest, AnEmptyStockInvitesThePlayerToGetMore) {
    LoadLevel();
    TakeAnOcel();
    EXPECT_FALSE(Object("AddMoreOcels").GetComponent<Image>()->enabled());
    // One find and one use take the stock from 1 back to 0, which is what brings up the
    // invitation.
    ocels().UseOcel();
    EXPECT_TRUE(Object("AddMoreOcels").GetComponent<Image>()->enabled());
    EXPECT_TRUE(Object("AddMoreOcelsBackground").GetComponent<Image>()->enabled());
}

// The pickup looks every 60 s whether it may return. It is taken at 0 s, and the look at 60 s
// finds the player still on its floor. The player moves at 61 s, nothing has changed at 91 s, and
// the look at 120 s brings it back before the check at 122 s.
TEST_F(OcelsTest, AnEndlessPickupComesBackOnlyAfterAMinuteWithThePlayerOnAnotherFloor) {
    GlobalState::mode = Mode::ENDLESS;
    GlobalState::difficulty = Difficulty::Casual;
    LoadLevel();
    GameObject& heart = Object("Heart");
    FloorManager& floors = FloorManager::Instance();
    // A pickup on the player's floor.
    Ocel* taken = nullptr;
    // There is no break, so the last match wins; any pickup on that floor will do.
    for (Ocel* o : PlacedOcels())
        if (floors.GetFloor(o->transform().position()) == floors.GetFloor(heart.transform.position())) taken = o;
    ASSERT_NE(taken, nullptr);
    auto* renderer = taken->gameObject().GetComponent<MeshRenderer>();
    taken->TryInteract();
    EXPECT_TRUE(taken->gameObject().activeSelf()) << "it hides instead of going";
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(taken->ocelCollider->enabled());
    Seconds(61.0f);
    EXPECT_FALSE(renderer->enabled()) << "the player is still on its floor";
    Object("Player").transform.SetPosition({4.5f, 3.3f, 5.0f});  // upstairs
    Seconds(30.0f);
    EXPECT_FALSE(renderer->enabled()) << "it looks again only every 60 s";
    Seconds(31.0f);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(taken->ocelCollider->enabled());
}

TEST_F(OcelsTest, WithTheTutorialTheButtonWaitsForTheFirstFind) {
    // A new player's first Mansion game.
    GlobalState::level = Level::Mansion;
    // The first-game flags must be set before the load, since the button is already hidden when
    // the level opens.
    GlobalState::playingFirstTime = true;
    LoadLevel();
    EXPECT_FALSE(Shown(FlowHud::kOcelButton));
    TakeAnOcel();
    EXPECT_TRUE(Shown(FlowHud::kOcelButton));
    EXPECT_EQ(Count().text, "1") << "the count was kept while the button hid";
    pause().ShowMenu();
    EXPECT_FALSE(Shown(FlowHud::kOcelButton)) << "from then on it hides with the pause";
}

TEST_F(OcelsTest, TheMeatCountIsOnlyThereWithTheDog) {
    LoadLevel();
    EXPECT_FALSE(Shown("MeatCounter"));
    // The enemy is chosen before the level is built, so the counter needs a second load to appear.
    GlobalState::enemy = Enemy::Dog;
    LoadLevel();
    ASSERT_TRUE(Shown("MeatCounter"));
    MessageBus::Post(Messages::MEAT_COLLECTED);
    MessageBus::Post(Messages::MEAT_COLLECTED);
    // Two pieces collected and one left behind make 2 - 1 = 1.
    MessageBus::Post(Messages::MEAT_LEFT);
    EXPECT_EQ(Object("MeatCount").GetComponent<Text>()->text, "1");
    EXPECT_TRUE(Object("MeatCounter").GetComponent<Animator>()->IsTriggerSet("highlight"));
}

}  // namespace
}  // namespace ocels
