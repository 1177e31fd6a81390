/*
 * Drives the transit screen through real scene loads and checks where it leads, what it displays
 * and what it reports. A test sets the selection and the flags in GlobalState, loads "PostGameAd",
 * lets frames or seconds pass and then reads the active scene. The flags decide the road, and the
 * screen writes some of them back, so a test that passes through twice has to set them again. The
 * wait for the objective and the map flags are static and outlive a scene. The last test leaves
 * the screen aside and steps LoadProgress::Follow by hand.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "menus/LoadProgress.h"
#include "tests/menus/MenusTest.h"

namespace ocels {
namespace {

using G = GlobalState;

class PostGameAdRoad : public test::MenusTest {
protected:
    // Opens the transit screen and lets it take its road (one frame: loads build at once).
    void Pass() {
        // One frame is enough only while objectiveSeconds is zero; with a wait set, a way in would
        // still be on the transit screen when the caller looks.
        engine.LoadSceneNow("PostGameAd");
        Frames(1);
    }
};

TEST_F(PostGameAdRoad, TheObjectiveStaysUpLongEnoughToReadOnTheWayIn) {
    // The wait is static, so it applies to later screens too until it is set back at the end of
    // this test.
    PostGameAd::objectiveSeconds = PostGameAd::kReadableSeconds;
    G::level = Level::FOREST;
    PostGameAd::map4 = true;  // opened by name, as on a second visit
    engine.LoadSceneNow("PostGameAd");
    // The two looks bracket the end of the wait: 0.2 s before it the screen is still up, and 0.4 s
    // later, so 0.2 s after it, the level is open.
    Seconds(PostGameAd::objectiveSeconds - 0.2f);
    EXPECT_EQ(Active(), "PostGameAd");
    Seconds(0.4f);
    EXPECT_EQ(Active(), "FOREST");
    // The way out of a game does not wait.
    G::inLevel = true;
    // A won game is a way out. The wait is still set here, yet two frames are enough to reach Win.
    G::gameWon = true;
    engine.LoadSceneNow("PostGameAd");
    Frames(2);
    EXPECT_EQ(Active(), "Win");
    // Back to zero, because Pass gives the screen a single frame.
    PostGameAd::objectiveSeconds = 0.0f;
}

TEST_F(PostGameAdRoad, DecidesWhereTheRoadGoes) {
    // A row holds the state on arrival and the expected road. The rows fix the precedence:
    // quitToMenu beats gameWon (both are set in "quit after the exit", which goes to MenuLoader),
    // and gameWon beats inLevel. With neither set, inLevel tells a way in from an ended game,
    // which leads to Over, or to Win in Endless. Prison is the exception: without a win or a quit
    // it is entered even with inLevel set.
    struct Case {
        const char* what;
        Level level;
        Mode mode;
        bool inLevel, gameWon, quitToMenu;
        const char* next;
        // Differs by level: entering FOREST raises the flag, entering the Mansion leaves it down,
        // and a Prison entry clears one that was up.
        bool inLevelAfter;
    } cases[] = {
        {"enter the Mansion", Level::Mansion, Mode::STANDARD, false, false, false, "Mansion", false},
        {"Mansion won", Level::Mansion, Mode::STANDARD, false, true, false, "Win", false},
        {"lost in Standard", Level::Mansion, Mode::STANDARD, true, false, false, "Over", true},
        {"lost in Pixel", Level::Mansion, Mode::PIXEL, true, false, false, "Over", true},
        {"ended in Endless", Level::Mansion, Mode::ENDLESS, true, false, false, "Win", true},
        {"quit", Level::Mansion, Mode::STANDARD, true, false, true, "MenuLoader", true},
        {"quit after the exit", Level::Mansion, Mode::ENDLESS, true, true, true, "MenuLoader", true},
        {"enter the Forest", Level::FOREST, Mode::STANDARD, false, false, false, "FOREST", true},
        {"Forest won", Level::FOREST, Mode::STANDARD, true, true, false, "Win", true},
        {"Prison on the way in", Level::Prison, Mode::STANDARD, false, false, false, "Prison", false},
        {"Prison whatever inLevel", Level::Prison, Mode::STANDARD, true, false, false, "Prison", false},
        {"Prison won", Level::Prison, Mode::STANDARD, false, true, false, "Win", false},
        {"Prison quit", Level::Prison, Mode::STANDARD, false, false, true, "MenuLoader", false},
    };
    for (const auto& c : cases) {
        // Without the reset a row would start from what the screen before it wrote to the flags.
        test::ResetProcessState();
        G::level = c.level;
        G::mode = c.mode;
        G::inLevel = c.inLevel;
        G::gameWon = c.gameWon;
        G::quitToMenu = c.quitToMenu;
        Pass();
        EXPECT_EQ(Active(), c.next) << c.what;
        EXPECT_EQ(G::inLevel, c.inLevelAfter) << c.what;
        // The win and the quit are used up by one pass; a flag left standing would send the next
        // entry to Win or to the menu.
        EXPECT_FALSE(G::gameWon) << c.what;
        EXPECT_FALSE(G::quitToMenu) << c.what;
    }
    // Read after the whole table, so the flags have gathered over its rows. Mansion, FOREST and
    // Prison were entered and three flags are up; map2 stays down because no row goes to its
    // level.
    EXPECT_TRUE(PostGameAd::map1);
    EXPECT_TRUE(PostGameAd::map4);
    EXPECT_TRUE(PostGameAd::map16);
    EXPECT_FALSE(PostGameAd::map2);
}

TEST_F(PostGameAdRoad, QuittingSendsLevelFinishedWithTheGamesFigures) {
    G::inLevel = true;
    G::quitToMenu = true;
    G::enemy = Enemy::Sandbox;
    G::difficulty = Difficulty::Hard;
    // Chosen just below 84 so that the report tells truncation from rounding: 83.9 has to arrive
    // as 83.
    G::gameTime = 83.9f;
    G::collectedBags = 4;
    G::ocelUsed = true;
    Pass();
    EXPECT_EQ(Active(), "MenuLoader");
    const auto* e = analytics.Last("Level finished");
    ASSERT_NE(e, nullptr);
    const std::vector<std::string> keys{"Reason", "Enemy", "Level", "Difficulty", "Mode",
                                        "Game duration", "Bags collected", "Ocels used"};
    auto got = e->Keys();
    // Must be an assertion that stops the test: the next line takes begin() plus eight, which
    // would run past the end of a shorter list.
    ASSERT_GE(got.size(), keys.size());
    // Compares the order as well as the names. Parameters after these eight are allowed.
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + keys.size()), keys);
    // std::get throws when the value is held as another type, so these lines check the type sent
    // as well as the value.
    EXPECT_EQ(std::get<std::string>(*e->Param("Reason")), "Quit to menu");
    EXPECT_EQ(std::get<std::string>(*e->Param("Enemy")), "Sandbox");
    EXPECT_EQ(std::get<std::string>(*e->Param("Difficulty")), "Hard");
    EXPECT_EQ(std::get<int>(*e->Param("Game duration")), 83);
    EXPECT_EQ(std::get<int>(*e->Param("Bags collected")), 4);
    EXPECT_EQ(std::get<bool>(*e->Param("Ocels used")), true);
    EXPECT_EQ(analytics.Count("House ad closed"), 1u);

    // Leaving after a loss is not a quit.
    analytics.Clear();
    // The first pass used up quitToMenu, so inLevel alone now means a lost game. The transit
    // screen sends no report for it; the loss is reported from the Over scene.
    G::inLevel = true;
    Pass();
    EXPECT_EQ(Active(), "Over");
    EXPECT_EQ(analytics.Count("Level finished"), 0u);
}

// Records that its content-loader object was switched on.
struct LoaderProbe : Component {
    OCELS_COMPONENT(LoaderProbe)
public:
    // Static, so the count carries on over scene loads that destroy the probe. A test has to zero
    // it first.
    static inline int enabled = 0;
    void OnEnable() override { ++enabled; }
};

TEST_F(PostGameAdRoad, ALevelsLoaderRunsOnceARunThenItOpensByName) {
    // The probe opens no scene, unlike a real loader, so the transit screen stays up and can be
    // examined.
    LoadingScreens::SetContentLoader(Level::FOREST, [](GameObject& o) { o.AddComponent<LoaderProbe>(); });
    LoaderProbe::enabled = 0;
    G::level = Level::FOREST;
    Pass();
    // The loader opens the scene itself; the screen waits for it.
    EXPECT_EQ(Active(), "PostGameAd");
    EXPECT_EQ(LoaderProbe::enabled, 1);
    EXPECT_TRUE(scene().FindIncludingInactive("FORESTLoader")->activeSelf());
    // Index 3 goes with map4: the array counts from zero, the flags from one.
    EXPECT_EQ(Find<PostGameAd>().alllevels[3], scene().FindIncludingInactive("FORESTLoader"));
    EXPECT_TRUE(PostGameAd::map4);

    // The first pass raised inLevel. Left up, it would make this second pass a lost game and lead
    // to Over instead of FOREST.
    G::inLevel = false;
    Pass();
    EXPECT_EQ(Active(), "FOREST");
    // Still one: with map4 up the scene was opened by name and the loader object was not switched
    // on again.
    EXPECT_EQ(LoaderProbe::enabled, 1);
}

TEST_F(PostGameAdRoad, ShowsTheSelectionsPictureAndObjective) {
    struct Case {
        Difficulty difficulty;
        const char* objective;
    } cases[] = {{Difficulty::Casual, "Find 6 bags to win"},  {Difficulty::Easy, "Find 12 bags to win"},
                 {Difficulty::Normal, "Find 20 bags to win"}, {Difficulty::Hard, "Find 30 bags to win"},
                 {Difficulty::Nightmare, "Find 30 bags to win"}};
    // A level without a scene keeps the screen up.
    G::level = Level::oldcity;
    G::mode = Mode::ENDLESS;
    G::enemy = Enemy::Sandbox;
    for (const auto& c : cases) {
        G::difficulty = c.difficulty;
        // The load before raised inLevel on its way in, and the next one would otherwise count as
        // the end of an Endless game.
        G::inLevel = false;
        engine.LoadSceneNow("PostGameAd");
        // Looked up again after each load, since the load replaces the scene and its objects. No
        // frame has run yet, so the text and pictures must be set while the scene opens.
        auto& screen = Find<PostGameAd>();
        EXPECT_EQ(screen.TEC->text, c.objective);
        EXPECT_FALSE(screen.sa_->activeSelf());
        EXPECT_TRUE(screen.endless->activeSelf());
        EXPECT_TRUE(screen.sandbox->activeSelf());
        EXPECT_FALSE(screen.an->activeSelf());
        EXPECT_TRUE(screen.newlevels[7]->activeSelf());  // oldcity
        EXPECT_FALSE(screen.newlevels[0]->activeSelf());
        EXPECT_FALSE(screen.continueButton->activeSelf());
    }
    // A Prison entry hides the objective line.
    G::level = Level::Prison;
    // The loop may leave inLevel up, but a Prison entry disregards it, so this is still a way in.
    engine.LoadSceneNow("PostGameAd");
    EXPECT_FALSE(Find<PostGameAd>().TEC->gameObject().activeSelf());
}

TEST_F(PostGameAdRoad, StagedBarRunsItsStepsWhileTheScreenStays) {
    G::level = Level::oldcity;  // no scene: nothing replaces the screen
    engine.LoadSceneNow("PostGameAd");
    auto& screen = Find<PostGameAd>();
    EXPECT_EQ(screen.pleaseWait->text, "Please wait...");
    EXPECT_EQ(Active(), "PostGameAd");
    // Times count from the opening of the screen and lie between two changes of the bar. Text and
    // fill are compared separately because they do not move together: at 1.65 s the text reads 20%
    // while the fill is 0.3.
    struct Step {
        float at;
        const char* text;
        float fill;
    } steps[] = {{0.05f, "Please wait...", 0.0f}, {0.2f, "0%", 0.0f}, {0.65f, "10%", 0.1f},
                 {1.65f, "20%", 0.3f},           {1.85f, "50%", 0.5f}, {4.85f, "100%", 1.0f}};
    float t = 0;
    for (const auto& s : steps) {
        // Advances by the difference only, for example 0.15 s from 0.05 to 0.2.
        Seconds(s.at - t);
        t = s.at;
        EXPECT_EQ(screen.pleaseWait->text, s.text) << s.at;
        EXPECT_FLOAT_EQ(screen.image2->fillAmount, s.fill) << s.at;
    }
    EXPECT_EQ(Active(), "PostGameAd");
    EXPECT_TRUE(screen.isLoading);
    // isLoading is up, so the call must return early; a restarted bar would put the text back to
    // its beginning.
    screen.AdClosedContinue();  // a second start does nothing
    EXPECT_EQ(screen.pleaseWait->text, "100%");
}

TEST_F(PostGameAdRoad, ALevelWithoutASceneSaysSoAndLeadsBackToTheMenu) {
    G::level = Level::oldcity;  // on the carousel, but no scene of that name
    engine.LoadSceneNow("PostGameAd");
    auto& screen = Find<PostGameAd>();
    Seconds(5.0f);  // past the staged bar: the screen would otherwise wait for good
    EXPECT_EQ(Active(), "PostGameAd");
    EXPECT_TRUE(screen.noScenePanel->activeSelf());
    EXPECT_FALSE(screen.loadingPanel->activeSelf());
    EXPECT_NE(screen.noSceneText->text.find("oldcity"), std::string::npos);
    EXPECT_TRUE(G::inLevel);  // set on the way in ...
    auto* back = scene().FindIncludingInactive("BackToMenuButton")->GetComponent<Button>();
    ASSERT_NE(back, nullptr);
    back->Click();
    Frames(2);
    EXPECT_FALSE(G::inLevel);  // ... and cleared, so the next choice goes in again
    EXPECT_NE(Active(), "PostGameAd");
}

// Follows a hand-driven load, as a loading screen does.
struct ProgressProbe : Component {
    OCELS_COMPONENT(ProgressProbe)
public:
    // Shared with the running coroutine, so the test can move the progress while Follow reads it.
    std::shared_ptr<AsyncOperation> op = std::make_shared<AsyncOperation>();
    float last = 0;
    Image* bar = nullptr;
    Text* percent = nullptr;
    std::string label;
    // Follow gets the address of label and runs on after Start returns, so the label has to be a
    // member. bar and percent are read here and must be set while the scene is built.
    void Start() override { StartCoroutine(LoadProgress::Follow(op, last, bar, percent, &label)); }
};

TEST_F(PostGameAdRoad, ProgressOnlyEverRises) {
    LoadScene([](Scene& s) {
        auto& o = s.CreateObject("Screen");
        auto& p = o.AddComponent<ProgressProbe>();
        p.bar = &o.AddComponent<Image>();
        p.percent = &o.AddComponent<Text>();
    });
    auto& p = Find<ProgressProbe>();
    Frames(1);
    p.op->progress = 0.9f;
    Frames(1);
    EXPECT_EQ(p.percent->text, "90%");
    EXPECT_EQ(p.label, "90%");
    EXPECT_FLOAT_EQ(p.bar->fillAmount, 0.9f);
    // A step backwards: text and bar must both hold the 0.9 reached before.
    p.op->progress = 0.5f;
    Frames(1);
    EXPECT_EQ(p.percent->text, "90%");
    EXPECT_FLOAT_EQ(p.bar->fillAmount, 0.9f);
    // 95.6 percent would round to 96%. Being above 0.9, it also proves that the display moves on
    // after it has held.
    p.op->progress = 0.956f;  // truncated, never rounded
    Frames(1);
    EXPECT_EQ(p.percent->text, "95%");
}

}  // namespace
}  // namespace ocels
