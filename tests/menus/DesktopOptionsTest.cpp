// The desktop's options: set in the options window they apply at once, are stored, are
// written to the player's options file and come back after a restart; a hand-edited file
// wins over the store and its bad lines are reported and skipped; the controls window
// rebinds an action and shows a conflict.
#include "engine/core/Input.h"
#include "engine/core/KeyBindings.h"
#include "engine/core/Widgets.h"
#include "engine/fpc/ViewPreferences.h"
#include "engine/platform/DisplayMode.h"
#include "engine/store/PlayerPrefs.h"
#include "menus/DesktopOptionsWindow.h"
#include "menus/MenuContentWindow.h"
#include "menus/MenuWindows.h"
#include "rules/DesktopSettings.h"
#include "tests/menus/MenusTest.h"

#include <fstream>
#include <sstream>

namespace ocels {
namespace {

// Works the options window through its named widgets and checks each change in the live settings,
// the preference store and the options file, then again after a reload. The fixture opens the
// menu, finds widgets even when inactive, clicks them and reads the file back from disk. Restart
// drops the settings in memory and loads them again, so what is checked afterwards must have come
// from storage. The tests go from setting values in the window, to loading a file written by hand,
// to rebinding keys and controller buttons.
class DesktopOptionsTest : public test::MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // Loaded after the base SetUp, which by then has pointed the data folder at this test's
        // temporary directory.
        DesktopSettings::Load();
    }
    // Loads the menu scene afresh on each call, so a second call shows what the window reads from
    // the settings, not what its old widgets still held.
    void OpenOptions() {
        engine.LoadSceneNow("Menu");
        Frames(1);
        Find<MenuContentWindow>().ShowOptions();
        Frames(1);
    }
    // An object by name, or by "parent/child".
    template <class W>
    W& Named(const std::string& name) {
        // Splits at the first slash: "BindForward/KeyButton" looks up BindForward, then its child
        // KeyButton. Each binding row has children of the same names, so the bare child name would
        // not say which row is meant. Without a slash the whole string is the name.
        const auto slash = name.find('/');
        GameObject* o = scene().FindIncludingInactive(name.substr(0, slash));
        if (o && slash != std::string::npos) {
            Transform* child = o->transform.Find(name.substr(slash + 1));
            o = child ? &child->gameObject() : nullptr;
        }
        EXPECT_NE(o, nullptr) << name;
        return *o->GetComponent<W>();
    }
    // Runs one frame after the click, so checks that follow see the window after an update.
    void Click(const std::string& name) {
        Named<Button>(name).Click();
        Frames(1);
    }
    // Reads the file anew on every call, so it gives what is on disk at that moment; a file that
    // cannot be opened gives an empty string.
    std::string File() const {
        std::ifstream in(DesktopSettings::FilePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A restart: everything in memory forgotten, the store and the file kept.
    void Restart() {
        // Without the Reset, values still in memory could pass for values that were loaded.
        DesktopSettings::Reset();
        DesktopSettings::Load();
    }
};

TEST_F(DesktopOptionsTest, WhatTheWindowSetsAppliesAtOnceIsStoredAndWrittenAndComesBack) {
    OpenOptions();
    Click(DesktopOptionsWindow::kViewOpener);
    ASSERT_NE(scene().Find(DesktopOptionsWindow::kViewPanel), nullptr);
    Named<Toggle>("InvertYToggle").SetIsOn(true);
    Named<Toggle>("HeadBobToggle").SetIsOn(false);
    Named<Slider>("FieldOfViewSlider").SetValue(90.0f);
    Named<Slider>("EffectsVolumeSlider").SetValue(0.25f);
    Click("ResolutionButton");  // 1280x720 -> 1600x900
    Named<Toggle>("FullscreenToggle").SetIsOn(true);

    // The live values are read with no save, close or extra frame after the last change.
    EXPECT_TRUE(ViewPreferences::invertY);
    EXPECT_FALSE(ViewPreferences::headBob);
    EXPECT_FLOAT_EQ(ViewPreferences::fieldOfView, 90.0f);
    EXPECT_FLOAT_EQ(Audio::playerEffects(), 0.25f);
    EXPECT_EQ(DisplayMode::requested().width, 1600);
    EXPECT_TRUE(DisplayMode::requested().fullscreen);
    EXPECT_EQ(Named<Text>("FieldOfViewSliderValue").text, "90");
    EXPECT_EQ(PlayerPrefs::GetString("desktop.invertY"), "true");
    const std::string file = File();
    // Forward was not rebound here, yet its line is expected: the file carries the key bindings
    // too, not just the values that were changed.
    for (const char* line : {"invertY = true", "headBob = false", "fieldOfView = 90", "effectsVolume = 0.25",
                             "resolution = 1600x900", "fullscreen = true", "key.Forward = W"})
        EXPECT_NE(file.find(line), std::string::npos) << line << " in\n" << file;

    Restart();
    EXPECT_TRUE(ViewPreferences::invertY);
    EXPECT_FALSE(ViewPreferences::headBob);
    EXPECT_FLOAT_EQ(ViewPreferences::fieldOfView, 90.0f);
    EXPECT_FLOAT_EQ(Audio::playerEffects(), 0.25f);
    EXPECT_EQ(DisplayMode::requested().width, 1600);
    // The window shows the stored values when it opens again.
    OpenOptions();
    // The widgets sit on the view panel, which this opener shows, and the scene was just loaded
    // again, so they must have been filled from the settings.
    Click(DesktopOptionsWindow::kViewOpener);
    EXPECT_TRUE(Named<Toggle>("InvertYToggle").isOn());
    EXPECT_FLOAT_EQ(Named<Slider>("FieldOfViewSlider").value(), 90.0f);
    EXPECT_EQ(Named<Button>("ResolutionButton").label, "1600x900");
}

TEST_F(DesktopOptionsTest, AHandEditedFileWinsAndItsBadLinesAreReportedWithTheirLineAndSkipped) {
    {
        // The inner block closes the stream before Restart, so the whole text is on disk when the
        // settings load.
        std::ofstream out(DesktopSettings::FilePath(), std::ios::trunc);
        out << "# mine\n"
               "fieldOfView = 75\n"      // 2
               "invertY = maybe\n"       // 3
               "just some words\n"       // 4
               "loudness = 3\n"          // 5
               "masterVolume = 1.5\n"    // 6
               "key.Sprint = Banana\n"   // 7
               "key.Sprint = E\n"        // 8
               "sensitivity = 2.5\n";    // 9
    }
    // Starts before Restart because the bad lines are reported while the file is being loaded.
    Log::Capture log;
    Restart();
    EXPECT_FLOAT_EQ(ViewPreferences::fieldOfView, 75.0f);
    EXPECT_FALSE(ViewPreferences::invertY);
    EXPECT_FLOAT_EQ(Audio::playerMaster(), 1.0f);
    EXPECT_EQ(KeyBindings::Find("Sprint")->key, "E");
    EXPECT_FLOAT_EQ(GlobalState::Sensitivity(), 2.5f);
    const std::string where = DesktopSettings::FilePath().string() + ":";
    for (int line : {3, 4, 5, 6, 7}) EXPECT_TRUE(log.Contains(where + std::to_string(line) + ":")) << line;
    for (int line : {2, 8, 9}) EXPECT_FALSE(log.Contains(where + std::to_string(line) + ":")) << line;
    // The file is written back whole, with the good values and the defaults for the rest.
    const std::string file = File();
    for (const char* line : {"fieldOfView = 75", "invertY = false", "masterVolume = 1.00", "key.Sprint = E",
                             "sensitivity = 2.5"})
        EXPECT_NE(file.find(line), std::string::npos) << line << " in\n" << file;
    // A name the settings do not know is dropped when the file is written back.
    EXPECT_EQ(file.find("loudness"), std::string::npos);
}

TEST_F(DesktopOptionsTest, TheControlsWindowRebindsAnActionAndShowsAConflict) {
    OpenOptions();
    Click(DesktopOptionsWindow::kControlsOpener);
    Click("BindForward/KeyButton");
    EXPECT_EQ(Named<Button>("BindForward/KeyButton").label, Localization::Get("PressAKey"));
    // Escape gives up waiting, and leaves the options open.
    Input::state().pressed.insert("Escape");
    // Escape is fed in by both routes, the input state and the key capture, so the next checks
    // show that one press ends the waiting without also closing the options.
    KeyBindings::NotePress("Escape");
    Frames(1);
    EXPECT_NE(scene().Find(MenuWindows::kOptions), nullptr);
    EXPECT_EQ(KeyBindings::Find("Forward")->key, "W");

    Click("BindForward/KeyButton");
    KeyBindings::NotePress("I");
    Frames(1);
    EXPECT_EQ(KeyBindings::Find("Forward")->key, "I");
    EXPECT_EQ(Named<Button>("BindForward/KeyButton").label, "I");
    EXPECT_EQ(KeyBindings::GameKeysFor("I"), std::vector<std::string>{"W"});
    EXPECT_TRUE(KeyBindings::GameKeysFor("W").empty());
    // The rebinding is in the file already, without the window being closed.
    EXPECT_NE(File().find("key.Forward = I"), std::string::npos);

    // The controller's column waits for a button.
    Click("BindSprint/PadButton");
    KeyBindings::NotePadPress("RightShoulder");
    Frames(1);
    EXPECT_EQ(KeyBindings::Find("Sprint")->padButton, "RightShoulder");

    // Sprint onto I as well: both rows say so.
    Click("BindSprint/KeyButton");
    KeyBindings::NotePress("I");
    Frames(2);
    // One pressed key now stands for two game keys, Forward's first and Sprint's second. The
    // conflict is shown, not refused.
    EXPECT_EQ(KeyBindings::GameKeysFor("I"), (std::vector<std::string>{"W", "LeftShift"}));
    // Each row names the other action, so the two texts are checked crosswise.
    EXPECT_NE(Named<Text>("BindForward/Conflict").text.find(Localization::Get("ActionSprint")), std::string::npos);
    EXPECT_NE(Named<Text>("BindSprint/Conflict").text.find(Localization::Get("ActionForward")), std::string::npos);

    Click("ControlsDefaultsButton");
    Frames(1);
    // Restoring the defaults moves Forward off I, which also clears the conflict text on its row.
    EXPECT_EQ(KeyBindings::Find("Forward")->key, "W");
    EXPECT_TRUE(Named<Text>("BindForward/Conflict").text.empty());
}

}  // namespace
}  // namespace ocels
