// The menu's windows: the back key, the store asked for on the way back, the sound and
// music sliders, what losing the focus closes, the version and change log texts.
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Widgets.h"
#include "engine/platform/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "menus/MenuContentWindow.h"
#include "menus/MenuWindows.h"
#include "menus/WhatsNewLog.h"
#include "tests/menus/MenusTest.h"

namespace ocels {
namespace {

using G = GlobalState;

// Opens the menu scene and drives its windows by method calls, the back key, sliders and changes
// of focus. Shown looks at the whole hierarchy, so a window counts as open just when its parents
// are active as well. The tests compare the windows with the global state, the stored preferences,
// the audio volumes and the analytics events. Opening the menu again within a test stands for
// coming back to it, and resetting the process state first stands for a new launch.
class MenuWindowsTest : public test::MenusTest {
protected:
    void OpenMenu() {
        engine.LoadSceneNow("Menu");
        Frames(1);
    }
    MenuContentWindow& Content() { return Find<MenuContentWindow>(); }
    bool Shown(const char* name) {
        GameObject* o = scene().FindIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    // Puts the key into the input state and runs a frame, which is when the menu reacts to it;
    // each call is one press.
    void Back() {
        Input::state().pressed.insert(MenuContentWindow::kBackKey);
        Frames(1);
    }
    Slider& SliderNamed(const char* name) { return *scene().FindIncludingInactive(name)->GetComponent<Slider>(); }
};

TEST_F(MenuWindowsTest, BackClosesTheOpenWindowsThenAsksToQuit) {
    OpenMenu();
    Content().ShowStore();
    EXPECT_TRUE(Shown("StoreWindow"));
    EXPECT_EQ(analytics.Count("Menu - Store"), 1u);
    Back();
    EXPECT_FALSE(Shown("StoreWindow"));
    EXPECT_FALSE(Shown(MenuWindows::kQuitConfirmation)) << "the first press only closes";
    // With no window left open the same key now asks to quit, and a third press takes the question
    // away without a quit being requested.
    Back();
    EXPECT_TRUE(Shown(MenuWindows::kQuitConfirmation));
    Back();
    EXPECT_FALSE(Shown(MenuWindows::kQuitConfirmation)) << "back again says no";
    EXPECT_FALSE(engine.quitRequested());
}

TEST_F(MenuWindowsTest, EachOpenerShowsItsWindowAndReportsIt) {
    OpenMenu();
    struct Case {
        void (MenuContentWindow::*open)();
        const char* window;
        const char* event;
    } cases[] = {
        {&MenuContentWindow::ShowOptions, MenuWindows::kOptions, "Menu - Options"},
        {&MenuContentWindow::ShowCoins, "CoinsWindow", "Menu - Coins"},
        {&MenuContentWindow::ShowStreak, "StreakWindow", "Menu - Streak"},
        {&MenuContentWindow::ShowSocial, "SocialWindow", "Menu - Social"},
        {&MenuContentWindow::ShowWhatsNew, "WhatsNewWindow", "Menu - What's new"},
        {&MenuContentWindow::ShowChooseLevel, "ChooseLevelWindow", "Menu - Play"},
    };
    // The windows are closed at the end of each pass, so the next opener starts from a menu with
    // nothing open. Each event name is used once in the table, hence the count of 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        (Content().*c.open)();
        EXPECT_TRUE(Shown(c.window));
        EXPECT_TRUE(Content().isWindowOpen);
        EXPECT_EQ(analytics.Count(c.event), 1u);
        Content().CloseAllWindows();
        EXPECT_FALSE(Shown(c.window));
    }
}

TEST_F(MenuWindowsTest, TheStoreAskedForOnTheWayBackOpensOnce) {
    // Set before the menu loads, because the menu reads the request as it opens and clears it. The
    // second load then finds no request and leaves the store closed.
    G::goToStore = true;
    OpenMenu();
    EXPECT_TRUE(Shown("StoreWindow"));
    EXPECT_FALSE(G::goToStore);
    OpenMenu();
    EXPECT_FALSE(Shown("StoreWindow"));
}

TEST_F(MenuWindowsTest, TheSoundSliderMovesTheMusicTooAndBothStartAtThisLaunchsLevel) {
    // A stored value unlike 0.3, so that the sliders' start shows it is not taken up.
    PlayerPrefs::SetFloat("musicVolume", 0.9f);
    OpenMenu();
    Content().ShowOptions();
    Frames(1);
    EXPECT_FLOAT_EQ(SliderNamed("SoundSlider").value(), 0.3f);
    EXPECT_FLOAT_EQ(SliderNamed("MusicSlider").value(), 0.3f) << "a launch starts at 0.3 whatever was stored";
    // One change reaches three places: the sound volume, the music volume and the stored music
    // volume all become 0.6.
    SliderNamed("SoundSlider").SetValue(0.6f);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 0.6f);
    EXPECT_FLOAT_EQ(Audio::playlistMasterVolume(), 0.6f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("musicVolume"), 0.6f);
    // The link goes one way: the music drops to 0.2 while the sounds stay at 0.6.
    SliderNamed("MusicSlider").SetValue(0.2f);
    EXPECT_FLOAT_EQ(Audio::playlistMasterVolume(), 0.2f);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 0.6f) << "the music slider leaves the sounds alone";

    // The next launch.
    test::ResetProcessState();
    OpenMenu();
    Content().ShowOptions();
    Frames(1);
    // Back at 0.3, not at the 0.6 and 0.2 set before the reset.
    EXPECT_FLOAT_EQ(SliderNamed("SoundSlider").value(), 0.3f);
    EXPECT_FLOAT_EQ(SliderNamed("MusicSlider").value(), 0.3f);
}

TEST_F(MenuWindowsTest, TheSensitivityIsKeptInTheMenuWhereThereIsNoPlayer) {
    OpenMenu();
    Content().ShowOptions();
    Frames(1);
    EXPECT_EQ(scene().FindIncludingInactive("SensitivityLabel")->GetComponent<Text>()->text, "5.0");
    // 7.25 is exact in binary, so it can be compared without a tolerance. With one decimal it lies
    // halfway between 7.2 and 7.3, and the label shows 7.2.
    SliderNamed("SensitivitySlider").SetValue(7.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sensitivity"), 7.25f);
    EXPECT_EQ(G::sensitivity, 7.25f);
    EXPECT_EQ(scene().FindIncludingInactive("SensitivityLabel")->GetComponent<Text>()->text, "7.2");
}

TEST_F(MenuWindowsTest, LosingTheFocusClosesTheStreakAndCoinsWindowsOnly) {
    OpenMenu();
    Content().ShowStreak();
    // The windows are checked right after the call, with no frame between, so the closing happens
    // within the focus change itself.
    engine.SetApplicationFocus(false);
    EXPECT_FALSE(Shown("StreakWindow"));
    EXPECT_FALSE(Content().isWindowOpen);
    // The focus is given back first, so that the second loss is a real change again.
    engine.SetApplicationFocus(true);
    Content().ShowOptions();
    engine.SetApplicationFocus(false);
    EXPECT_TRUE(Shown(MenuWindows::kOptions));
    EXPECT_TRUE(Content().isWindowOpen);
}

TEST_F(MenuWindowsTest, TheVersionAndTheChangeLogAreFilledIn) {
    OpenMenu();
    EXPECT_EQ(scene().Find("VersionText")->GetComponent<Text>()->text, Application::version());
    EXPECT_TRUE(Application::screenNeverSleeps());
    const std::string log = WhatsNewLog::FullText();
    // A search from the end limited to position 0 is a test for how the text starts: the log opens
    // with its newest heading.
    EXPECT_EQ(log.rfind("5.6.0\n", 0), 0u);
    // An entry is a heading, a line break and its text, with a blank line before the next heading.
    // The text under the heading 5.3.40 is the one stored under the key 5.4.0.
    EXPECT_NE(log.find("\n\n5.3.40\n" + Localization::Get("5.4.0") + "\n\n5.3.17\n"), std::string::npos);
    // Compares as many characters from the end as the last text has, so a trailing separator would
    // shift them and fail the check.
    EXPECT_EQ(log.substr(log.size() - Localization::Get("5.2.48").size()), Localization::Get("5.2.48")) << "no separator after the last";
}

}  // namespace
}  // namespace ocels
