/*
 * Walks through the loading, game over and menu scenes as a player would and checks what each
 * displays, stores and opens next. Scenes hand the game on to each other through GlobalState,
 * while coins and owned items are kept in storage. A click only asks for the next scene, which
 * becomes active in a later frame, so frames are run between a click and the look at the active
 * scene. Scene objects have to be looked up again after each load.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Widgets.h"
#include "engine/store/SecurePrefs.h"
#include "menus/ChooseLevelManager.h"
#include "menus/GameOverButtons.h"
#include "menus/LoadingScene.h"
#include "tests/menus/MenusTest.h"

#include <stdexcept>

namespace ocels {
namespace {

using G = GlobalState;

class Screens : public test::MenusTest {
protected:
    // Finds active objects only, so a button that is not on show fails with its name in the
    // message instead of through a null pointer.
    Button& ButtonNamed(const char* name) {
        GameObject* o = scene().Find(name);
        if (!o) throw std::runtime_error(std::string("no button ") + name);
        return *o->GetComponent<Button>();
    }
    // Includes inactive objects, since a carousel's row may be hidden by another choice.
    Carousel& CarouselNamed(const char* name) { return *scene().FindIncludingInactive(name)->GetComponent<Carousel>(); }
};

TEST_F(Screens, LoadingHoldsTheLevelUntilContinue) {
    G::level = Level::Hospital;
    G::difficulty = Difficulty::Nightmare;
    engine.LoadSceneNow("Loading");
    auto& screen = Find<LoadingScene>();
    EXPECT_EQ(screen.objectivesMoneyBags->text, "Bags to find: 30");
    EXPECT_TRUE(screen.objectivesGroupHospital->activeSelf());
    EXPECT_TRUE(screen.continueButton->activeSelf());
    Frames(5);
    EXPECT_EQ(Active(), "Loading");
    // The load stops at 0.9 and waits there; the scene is let in by the click on Continue, not by
    // more frames.
    EXPECT_FLOAT_EQ(screen.image->fillAmount, 0.9f);
    ButtonNamed("ContinueButton").Click();
    EXPECT_EQ(screen.pleaseWait->text, "Please wait...");
    EXPECT_FALSE(screen.continueButton->activeSelf());
    screen.ClickToContinue();  // a second tap does nothing more
    Frames(1);
    EXPECT_EQ(Active(), "Hospital");
}

TEST_F(Screens, LoadingShowsOneObjectivePanelForTheSelection) {
    // The rows fix which panel wins when several would fit. Sandbox and Dog come before the mode,
    // Endless and Halloween before the level, then the Hospital's own panel, and last the standard
    // one. The first row fits three panels (Sandbox, Endless, Hospital) and must give the enemy's.
    struct Case {
        Enemy enemy;
        Mode mode;
        Level level;
        const char* group;
    } cases[] = {
        {Enemy::Sandbox, Mode::ENDLESS, Level::Hospital, "ObjectivesSandbox"},
        {Enemy::Dog, Mode::HALLOWEEN, Level::Mansion, "ObjectivesDog"},
        {Enemy::Rizuzi, Mode::ENDLESS, Level::Hospital, "ObjectivesEndless"},
        {Enemy::Rizuzi, Mode::HALLOWEEN, Level::Hospital, "ObjectivesHalloween"},
        {Enemy::Charlie, Mode::STANDARD, Level::Hospital, "ObjectivesHospital"},
        {Enemy::Rizuzi, Mode::PIXEL, Level::Mansion, "ObjectivesStandard"},
    };
    for (const auto& c : cases) {
        G::enemy = c.enemy;
        G::mode = c.mode;
        G::level = c.level;
        engine.LoadSceneNow("Loading");
        // Counting the panels catches one left up beside the right one, which the check by name
        // alone would miss.
        int shown = 0;
        for (const char* g : {"ObjectivesSandbox", "ObjectivesDog", "ObjectivesEndless", "ObjectivesHalloween",
                              "ObjectivesHospital", "ObjectivesStandard"})
            shown += scene().FindIncludingInactive(g)->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << c.group;
        EXPECT_TRUE(scene().FindIncludingInactive(c.group)->activeSelf()) << c.group;
    }
}

TEST_F(Screens, ContinueOnTheForestLeavesTheFactoryTimerBehind) {
    G::level = Level::FOREST;
    engine.LoadSceneNow("Loading");
    Frames(2);
    Find<LoadingScene>().ClickToContinue();
    Frames(1);
    EXPECT_EQ(Active(), "FOREST");
    Seconds(4);
    EXPECT_EQ(Active(), "FOREST");  // the timer died with the loading screen

    // A level with no scene keeps the screen; a tap there must not fail.
    G::level = Level::oldcity;
    engine.LoadSceneNow("Loading");
    Find<LoadingScene>().ClickToContinue();
    // Frames run on after the tap, so a failure that comes later than the click is caught too.
    Frames(2);
    EXPECT_EQ(Active(), "Loading");
}

TEST_F(Screens, MenuLoaderOpensTheMenu) {
    engine.LoadSceneNow(MenuScenes::kFirstScene);
    Frames(1);
    EXPECT_EQ(Active(), "Menu");
}

TEST_F(Screens, GameOverPaysHalfTheBagsAndReportsTheLoss) {
    // The pay is half the bags in whole numbers: 7 / 2 gives 3, and 1 / 2 gives 0, in which case
    // no "Coins" event may be sent.
    struct Case {
        int bags, paid;
        Mode mode;
    } cases[] = {{7, 3, Mode::STANDARD}, {1, 0, Mode::HALLOWEEN}};
    for (const auto& c : cases) {
        analytics.Clear();
        // Set for each row because the screen saves its pay into the same balance: the first row
        // leaves 103 behind.
        SecurePrefs::SetInt("COINS", 100);
        G::collectedBags = c.bags;
        G::mode = c.mode;
        G::gameTime = 61.5f;
        engine.LoadSceneNow("Over");
        Frames(1);
        auto& over = Find<GameOverButtons>();
        EXPECT_EQ(over.baseCoins, c.paid);
        EXPECT_EQ(over.coinBalance, 100 + c.paid);
        EXPECT_EQ(SecurePrefs::GetInt("COINS", 0), 100 + c.paid);
        EXPECT_EQ(analytics.Count("Coins"), c.paid > 0 ? 1u : 0u);
        EXPECT_EQ(over.panelHalloween->activeSelf(), c.mode == Mode::HALLOWEEN);
        EXPECT_EQ(over.panelNormal->activeSelf(), c.mode != Mode::HALLOWEEN);
        EXPECT_TRUE(Input::state().cursorFree);
        const auto* e = analytics.Last("Level finished");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(std::get<std::string>(*e->Param("Reason")), "Lost");
        EXPECT_EQ(std::get<int>(*e->Param("Bags collected")), c.bags);
        // The played time of 61.5 s is cut to whole seconds.
        EXPECT_EQ(std::get<int>(*e->Param("Game duration")), 61);
        // The counter gets two seconds to reach its end value. It stands for the coins paid, not
        // for the new balance.
        Seconds(2);
        EXPECT_EQ(scene().Find("CoinsCounter")->GetComponent<Text>()->text, std::to_string(c.paid));
    }
}

TEST_F(Screens, GameOverButtonsLeadOn) {
    struct Case {
        const char* button;
        const char* next;
        bool goToStore;
    } cases[] = {{"PlayAgainButton", "Mansion", false}, {"MenuButton", "MenuLoader", false},
                 {"StoreButton", "MenuLoader", true}};
    for (const auto& c : cases) {
        // Also puts the level back to its default, which is why Play again is expected to end in
        // the Mansion.
        test::ResetProcessState();
        G::inLevel = true;
        engine.LoadSceneNow("Over");
        Frames(1);
        ButtonNamed(c.button).Click();
        Frames(1);
        // Play again clears inLevel, so the transit screen enters the level again.
        if (std::string(c.button) == "PlayAgainButton") {
            // Play again does not open the level directly, so this row needs one frame more than
            // the others. Had inLevel stayed up, the transit screen would lead back to Over.
            EXPECT_EQ(Active(), "PostGameAd");
            EXPECT_FALSE(G::inLevel);
            Frames(1);
        }
        EXPECT_EQ(Active(), c.next) << c.button;
        EXPECT_EQ(G::goToStore, c.goToStore) << c.button;
        Frames(1);  // the menu loader's load finishes before the next case
    }
}

TEST_F(Screens, MenuWritesTheSelectionAndStartsTheGame) {
    // Deliberately not the defaults, so that the menu can be seen to overwrite what the last game
    // left.
    G::difficulty = Difficulty::Hard;
    G::enemy = Enemy::Dog;
    G::inLevel = true;
    engine.LoadSceneNow("Menu");
    Frames(1);
    EXPECT_EQ(G::difficulty, Difficulty::Normal);  // the menu opens on the default game
    EXPECT_EQ(G::enemy, Enemy::Rizuzi);
    ButtonNamed("PlayButton").Click();
    EXPECT_TRUE(scene().Find("ChooseLevelWindow"));
    // The carousels write to GlobalState as soon as they move; the Start button is not needed for
    // that.
    CarouselNamed("MonsterCarousel").SetIndex(1);
    CarouselNamed("DifficultyCarousel").SetIndex(0);
    EXPECT_EQ(G::enemy, Enemy::Charlie);
    EXPECT_EQ(G::difficulty, Difficulty::Casual);
    // Halloween is played on Normal, without the difficulty row.
    CarouselNamed("ModeCarousel").SetIndex(2);
    EXPECT_EQ(G::mode, Mode::HALLOWEEN);
    // The Casual chosen above is replaced, not merely hidden.
    EXPECT_EQ(G::difficulty, Difficulty::Normal);
    EXPECT_FALSE(scene().FindIncludingInactive("DifficultySelect")->activeSelf());
    CarouselNamed("ModeCarousel").SetIndex(0);
    EXPECT_TRUE(scene().FindIncludingInactive("DifficultySelect")->activeSelf());
    ButtonNamed("StartButton").Click();
    // Was raised at the top of the test. Starting must clear it, or the transit screen would take
    // the new game for a lost one.
    EXPECT_FALSE(G::inLevel);
    Frames(1);
    EXPECT_EQ(Active(), "PostGameAd");
    // The second frame is the transit screen's own: the first opened it, this one opens the level.
    Frames(1);
    EXPECT_EQ(Active(), "Mansion");
}

TEST_F(Screens, PlayIsOnlyAvailableForAPlayableChoice) {
    engine.LoadSceneNow("Menu");
    Frames(1);
    auto& choice = ChooseLevelManager::Instance();
    // The level window is not opened in this test, so the button is looked up among inactive
    // objects as well.
    Button& start = *scene().FindIncludingInactive("StartButton")->GetComponent<Button>();
    auto sandbox = ChooseLevelManager::EnemyIndex("SANDBOX");
    // Sandbox is sold in the store.
    choice.SetEnemy(sandbox);
    EXPECT_FALSE(start.interactable);
    // A locked choice is displayed but not written, so the enemy chosen before still stands.
    EXPECT_EQ(G::enemy, Enemy::Rizuzi);
    // Item 37 is what unlocks Sandbox here; the same call further down, with 26, unlocks oldcity.
    OwnedItems::Current().MarkOwnedAndSave(37);  // the menu's store
    choice.SetEnemy(sandbox);
    EXPECT_TRUE(start.interactable);
    EXPECT_EQ(G::enemy, Enemy::Sandbox);
    // ... and only in the Standard mode.
    choice.SetMode(ChooseLevelManager::ModeIndex("endless"));
    // Enemy and mode are each available on their own. The pair is what is refused, so changing the
    // mode must check the enemy again.
    EXPECT_FALSE(start.interactable);
    choice.SetMode(ChooseLevelManager::ModeIndex("MODE_STANDARD"));
    EXPECT_TRUE(start.interactable);
    // The coming-soon school keeps the level chosen before and greys Play.
    choice.SetLevel(ChooseLevelManager::LevelIndex("SCHOOL"));
    EXPECT_FALSE(start.interactable);
    EXPECT_EQ(G::level, Level::Mansion);
    // An index outside the list leaves no level name, and Play must stay grey.
    choice.SetLevel(99);
    EXPECT_EQ(choice.lastChosenLevelName, "");
    EXPECT_FALSE(start.interactable);
    OwnedItems::Current().MarkOwnedAndSave(26);
    choice.SetLevel(ChooseLevelManager::LevelIndex("oldcity"));
    EXPECT_EQ(G::level, Level::oldcity);
    // Choosing a level writes both level fields, which have to agree.
    EXPECT_EQ(G::level2, Level2::oldcity);
    EXPECT_TRUE(start.interactable);
    for (const char* always : {"charlie", "dog", "doubleenemy", "CUSTOM_RIZUZI"})
        EXPECT_TRUE(ChooseLevelManager::IsEnemyUnlocked(always)) << always;
    // Neither was bought above: only items 37 and 26 are owned at this point.
    EXPECT_FALSE(ChooseLevelManager::IsEnemyUnlocked("Witch"));
    EXPECT_FALSE(ChooseLevelManager::IsLevelUnlocked("FOREST"));
    choice.SetDifficulty(7);  // out of range changes nothing
    EXPECT_EQ(G::difficulty, Difficulty::Normal);
}

}  // namespace
}  // namespace ocels
