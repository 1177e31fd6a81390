#include "menus/DesktopOptionsWindow.h"

#include "engine/core/KeyBindings.h"
#include "engine/core/Localization.h"
#include "menus/BrightnessCalibration.h"
#include "menus/DesktopOptionControl.h"
#include "menus/KeyRebindRow.h"
#include "menus/ScreenBuilder.h"
#include "rules/DesktopSettings.h"

#include <string>

namespace ocels {

namespace {

using B = ScreenBuilder;

constexpr float kFont = 32.0f;

DesktopOptionControl& Control(GameObject& on, const char* option) {
    DesktopOptionControl& c = on.AddComponent<DesktopOptionControl>();
    c.option = option;
    return c;
}

void FlagRow(GameObject& panel, const char* name, const char* option, const char* term, Rect rect) {
    Toggle& t = B::AddToggle(panel, name, rect, Localization::Get(term));
    DesktopOptionControl& c = Control(t.gameObject(), option);
    c.toggle = &t;
    c.Bind();
}

void NumberRow(GameObject& panel, const char* name, const char* option, const char* term, float y, float min, float max) {
    B::AddText(panel, std::string(name) + "Caption", {60, y, 420, 60}, kFont, Localization::Get(term), TextAlign::Left);
    Slider& s = B::AddSlider(panel, name, {480, y + 10, 480, 40}, min, max);
    DesktopOptionControl& c = Control(s.gameObject(), option);
    c.slider = &s;
    c.valueLabel = &B::AddText(panel, std::string(name) + "Value", {980, y, 160, 60}, kFont);
    c.Bind();
}

void ChoiceRow(GameObject& panel, const char* name, const char* option, const char* term, Rect caption, Rect button,
               std::vector<std::string> choices, std::vector<std::string> labels = {}) {
    B::AddText(panel, std::string(name) + "Caption", caption, kFont, Localization::Get(term), TextAlign::Left);
    Button& b = B::AddButton(panel, name, button, {});
    DesktopOptionControl& c = Control(b.gameObject(), option);
    c.button = &b;
    c.choices = std::move(choices);
    c.choiceLabels = std::move(labels);
    c.Bind();
}

GameObject& ViewPanel(GameObject& parent) {
    GameObject& p = B::AddWindow(parent, DesktopOptionsWindow::kViewPanel, {0, 0, 1200, 900}, Localization::Get("DesktopOptions"));
    FlagRow(p, "InvertYToggle", "invertY", "InvertY", {60, 110, 520, 60});
    FlagRow(p, "HeadBobToggle", "headBob", "HeadBob", {620, 110, 520, 60});
    NumberRow(p, "FieldOfViewSlider", "fieldOfView", "FieldOfView", 185, 50, 110);
    NumberRow(p, "MasterVolumeSlider", "masterVolume", "MasterVolume", 255, 0, 1);
    NumberRow(p, "EffectsVolumeSlider", "effectsVolume", "EffectsVolume", 325, 0, 1);
    NumberRow(p, "DesktopBrightnessSlider", "brightness", "Brightness", 395, 0, 1);
    // The test picture under the brightness slider.
    B::AddText(p, "BrightnessHint", {60, 460, 680, 90}, 26, Localization::Get("BrightnessHint"), TextAlign::Left);
    Image& back = B::AddImage(p, "BrightnessPicture", {780, 455, 360, 100}, {0, 0, 0, 1});
    BrightnessCalibration& calibration = back.gameObject().AddComponent<BrightnessCalibration>();
    for (int i = 0; i < 3; ++i)
        calibration.squares.push_back(&B::AddImage(back.gameObject(), "Square" + std::to_string(i),
                                                   {20.0f + 115.0f * static_cast<float>(i), 10, 90, 80}, {0, 0, 0, 1}));
    FlagRow(p, "CaptionsToggle", "captions", "CaptionsOption", {60, 570, 520, 60});
    FlagRow(p, "ReducedFlickerToggle", "reducedFlicker", "ReducedFlicker", {620, 570, 520, 60});
    FlagRow(p, "FullscreenToggle", "fullscreen", "Fullscreen", {60, 640, 520, 60});
    FlagRow(p, "VsyncToggle", "vsync", "Vsync", {620, 640, 520, 60});
    ChoiceRow(p, "ResolutionButton", "resolution", "Resolution", {60, 710, 260, 60}, {330, 710, 250, 60},
              {"1280x720", "1600x900", "1920x1080", "2560x1440", "1024x768", "1280x1024"});
    ChoiceRow(p, "FrameCapButton", "frameCap", "FrameCap", {620, 710, 250, 60}, {880, 710, 260, 60},
              {"0", "30", "60", "120", "144"}, {Localization::Get("NoFrameCap"), "30", "60", "120", "144"});
    B::AddButton(p, "DesktopOptionsBackButton", {450, 790, 300, 90}, Localization::Get("Back")).AddListener([&p] {
        p.SetActive(false);
    });
    return p;
}

GameObject& ControlsPanel(GameObject& parent) {
    GameObject& p = B::AddWindow(parent, DesktopOptionsWindow::kControlsPanel, {0, 0, 1200, 900}, Localization::Get("Controls"));
    B::AddText(p, "KeyboardCaption", {400, 110, 220, 50}, 28, Localization::Get("Keyboard"));
    B::AddText(p, "ControllerCaption", {640, 110, 220, 50}, 28, Localization::Get("Controller"));
    float y = 170;
    for (const KeyAction& a : KeyBindings::Actions()) {
        GameObject& row = B::AddChild(p, "Bind" + a.name);
        B::AddText(row, "Caption", {40, y, 350, 56}, kFont, Localization::Get(a.term), TextAlign::Left);
        KeyRebindRow& r = row.AddComponent<KeyRebindRow>();
        r.action = a.name;
        r.keyButton = &B::AddButton(row, "KeyButton", {400, y, 220, 56}, a.key);
        r.padButton = &B::AddButton(row, "PadButton", {640, y, 220, 56}, a.padButton);
        r.conflictLabel = &B::AddText(row, "Conflict", {880, y, 300, 56}, 24, {}, TextAlign::Left);
        r.conflictLabel->color = {1.0f, 0.35f, 0.3f, 1.0f};
        r.keyButton->AddListener([&r] { r.Listen(KeyRebindRow::Waiting::Key); });
        r.padButton->AddListener([&r] { r.Listen(KeyRebindRow::Waiting::Pad); });
        y += 66;
    }
    B::AddButton(p, "ControlsDefaultsButton", {200, 790, 300, 90}, Localization::Get("ResetControls")).AddListener([] {
        for (const auto& o : DesktopSettings::Options())
            if (o.kind == DesktopSettings::Kind::Key || o.kind == DesktopSettings::Kind::PadButton)
                DesktopSettings::Set(o.name, o.defaultValue);
    });
    B::AddButton(p, "ControlsBackButton", {700, 790, 300, 90}, Localization::Get("Back")).AddListener([&p] {
        p.SetActive(false);
    });
    return p;
}

}  // namespace

void DesktopOptionsWindow::Build(GameObject& parent, GameObject& openersParent, Rect r) {
    GameObject& view = ViewPanel(parent);
    GameObject& controls = ControlsPanel(parent);
    const float half = (r.width - 20.0f) / 2.0f;
    B::AddButton(openersParent, kViewOpener, {r.x, r.y, half, r.height}, Localization::Get("DesktopOptions"))
        .AddListener([&view] { view.SetActive(true); });
    B::AddButton(openersParent, kControlsOpener, {r.x + half + 20.0f, r.y, half, r.height}, Localization::Get("Controls"))
        .AddListener([&controls] { controls.SetActive(true); });
}

}  // namespace ocels
