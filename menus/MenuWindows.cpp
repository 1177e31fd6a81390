#include "menus/MenuWindows.h"

#include "economy/RewardedAdsManager.h"
#include "economy/StoreManager.h"
#include "economy/StreakManager.h"
#include "effects/OptionsBrightness.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "menus/AlertWindow.h"
#include "menus/ApplicationVersioon.h"
#include "menus/ChooseLevelManager.h"
#include "menus/CloudSaveWindow.h"
#include "menus/ConsentScene.h"
#include "menus/Credits.h"
#include "menus/DesktopOptionsWindow.h"
#include "menus/GDPRConsent.h"
#include "menus/MenuContentWindow.h"
#include "menus/MenuNotices.h"
#include "menus/OptionsMusic.h"
#include "menus/OptionsSounds.h"
#include "menus/ScreenBuilder.h"
#include "menus/SocialWindows.h"
#include "menus/WakeLock.h"
#include "menus/WhatsNewLog.h"
#include "player/OptionsDynamicJoystick.h"
#include "player/OptionsSensitivity.h"
#include "rules/DesktopSettings.h"
#include "rules/GlobalState.h"
#include "services/ConnectivityMonitor.h"
#include "services/GDPRUrls.h"

namespace ocels {

namespace {

using B = ScreenBuilder;

// A caption on the left of a row of the options window.
void Caption(GameObject& window, const char* name, float y, const char* term) {
    B::AddText(window, name, {60, y, 420, 60}, 36, Localization::Get(term), TextAlign::Left);
}

Button& CloseButton(GameObject& window, const char* name, Rect rect, MenuContentWindow& content) {
    Button& close = B::AddButton(window, name, rect, Localization::Get("Close"));
    close.AddListener([&content] { content.CloseAllWindows(); });
    return close;
}

GameObject& StreakWindow(GameObject& canvas, MenuContentWindow& content, StreakManager& streak) {
    GameObject& w = B::AddWindow(canvas, "StreakWindow", {560, 200, 800, 620}, Localization::Get("DailyStreak"));
    B::AddText(w, "DaysCaption", {0, 130, 800, 50}, 36, Localization::Get("StreakDays"));
    streak.streakCounterLabel = &B::AddText(w, "StreakCounter", {0, 180, 800, 120}, 110);
    GameObject& success = B::AddChild(w, "StreakSuccess");
    B::AddText(success, "RewardCaption", {0, 320, 800, 50}, 36, Localization::Get("StreakReward"));
    streak.rewardLabel = &B::AddText(success, "StreakReward", {0, 370, 800, 80}, 64);
    streak.labelSuccess = &success;
    GameObject& fail = B::AddText(w, "StreakFail", {60, 330, 680, 120}, 36, Localization::Get("StreakOffline")).gameObject();
    fail.SetActive(false);
    streak.labelFail = &fail;
    Button& close = B::AddButton(w, "StreakCloseButton", {250, 500, 300, 90}, Localization::Get("Close"));
    close.AddListener([&content, &streak] {
        streak.CloseWindow();
        content.CloseAllWindows();
    });
    streak.streakWindow = &w;
    return w;
}

GameObject& CoinsWindow(GameObject& canvas, MenuContentWindow& content) {
    GameObject& w = B::AddWindow(canvas, "CoinsWindow", {560, 240, 800, 560}, Localization::Get("FreeCoins"));
    B::AddText(w, "Text", {60, 130, 680, 80}, 36, Localization::Get("FreeCoinsText"));
    Text& next = B::AddText(w, "NextVideoTime", {0, 230, 800, 70}, 36);
    Button& watch = B::AddButton(w, "CoinsVideoButton", {210, 320, 380, 100}, Localization::Get("WatchVideo"));
    CloseButton(w, "CoinsCloseButton", {250, 440, 300, 90}, content);
    RewardedAdsManager& ads = w.AddComponent<RewardedAdsManager>();
    ads.rewardedAdsWindow = &w;
    ads.watchVideoButton = &watch.gameObject();
    ads.nextVideoTime = &next;
    watch.AddListener([&ads] { ads.ShowRewardedVideo(); });
    content.rewardedAdsManager = &ads;
    return w;
}

GameObject& PrivacyWindow(GameObject& canvas, MenuContentWindow& content) {
    GameObject& w = B::AddWindow(canvas, "PrivacyPolicyWindow", {410, 200, 1100, 640}, Localization::Get("PrivacyPolicy"));
    B::AddText(w, "Text", {60, 130, 980, 220}, 36, Localization::Get("PrivacyPolicyText"), TextAlign::Left);
    B::AddText(w, "Address", {60, 360, 980, 60}, 32, GDPRConsent::PrivacyPolicy);
    B::AddButton(w, "OpenPrivacyPolicyButton", {250, 500, 300, 90}, Localization::Get("OpenPrivacyPolicy"))
        .AddListener([] { GDPRConsent::ShowWebPrivacyPolicy(); });
    CloseButton(w, "PrivacyCloseButton", {590, 500, 260, 90}, content);
    return w;
}

GameObject& WhatsNewWindow(GameObject& canvas, MenuContentWindow& content) {
    GameObject& w = B::AddWindow(canvas, "WhatsNewWindow", {360, 80, 1200, 920}, Localization::Get("WhatsNew"));
    B::AddText(w, "Log", {60, 120, 1080, 660}, 26, {}, TextAlign::Left).gameObject().AddComponent<WhatsNewLog>();
    CloseButton(w, "WhatsNewCloseButton", {450, 800, 300, 90}, content);
    return w;
}

// The platform's alerts, over every other window.
void AlertBox(Scene& scene) {
    GameObject& canvas = B::AddCanvas(scene, "AlertCanvas", 20);
    GameObject& w = B::AddWindow(canvas, "AlertWindow", {560, 300, 800, 440}, {});
    AlertWindow& alert = canvas.AddComponent<AlertWindow>();
    alert.window = &w;
    alert.title = w.transform.Find("Title") ? w.transform.Find("Title")->gameObject().GetComponent<Text>() : nullptr;
    alert.message = &B::AddText(w, "AlertMessage", {40, 120, 720, 160}, 34);
    alert.button = &B::AddButton(w, "AlertButton", {250, 310, 300, 90}, Localization::Get("OK"));
    alert.button->AddListener([&alert] { alert.Close(); });
}

GameObject& QuitWindow(GameObject& canvas, MenuContentWindow& content) {
    GameObject& w = B::AddWindow(canvas, MenuWindows::kQuitConfirmation, {560, 320, 800, 400}, Localization::Get("QuitQuestion"));
    // The game's own leaving (through its goodbye screen) is put on this button above;
    // without it the program simply ends.
    B::AddButton(w, MenuWindows::kQuitYes, {100, 220, 260, 100}, Localization::Get("Yes")).AddListener([] {
        if (Engine::Exists()) Engine::Current().Quit();
    });
    CloseButton(w, "QuitNoButton", {440, 220, 260, 100}, content).label = Localization::Get("No");
    return w;
}

}  // namespace

GameObject& MenuWindows::BuildOptions(GameObject& window) {
    Caption(window, "MusicCaption", 130, "MusicVolume");
    Slider& music = B::AddSlider(window, "MusicSlider", {500, 140, 560, 40});
    OptionsMusic& m = music.gameObject().AddComponent<OptionsMusic>();
    m.slider = &music;
    music.onValueChanged.push_back([&m](float v) { m.OnValueChanged(v); });

    Caption(window, "SoundCaption", 210, "SoundVolume");
    Slider& sound = B::AddSlider(window, "SoundSlider", {500, 220, 560, 40});
    OptionsSounds& s = sound.gameObject().AddComponent<OptionsSounds>();
    s.slider = &sound;
    sound.onValueChanged.push_back([&s](float v) { s.OnValueChanged(v); });

    Caption(window, "SensitivityCaption", 290, "LookSensitivity");
    Slider& look = B::AddSlider(window, "SensitivitySlider", {500, 300, 440, 40}, 0.5f, 10.0f);
    OptionsSensitivity& l = look.gameObject().AddComponent<OptionsSensitivity>();
    l.slider = &look;
    l.sensitivityLabel = &B::AddText(window, "SensitivityLabel", {960, 290, 100, 60}, 36);
    look.onValueChanged.push_back([&l](float v) { l.SetSensitivity(v); });

    Caption(window, "BrightnessCaption", 370, "Brightness");
    Slider& bright = B::AddSlider(window, "BrightnessSlider", {500, 380, 560, 40});
    OptionsBrightness& b = bright.gameObject().AddComponent<OptionsBrightness>();
    b.slider = &bright;
    bright.onValueChanged.push_back([&b](float v) { b.SetBrightness(v); });

    Toggle& joystick = B::AddToggle(window, "DynamicJoystickToggle", {60, 450, 520, 60}, Localization::Get("DynamicJoystick"));
    OptionsDynamicJoystick& j = joystick.gameObject().AddComponent<OptionsDynamicJoystick>();
    j.dynamicJoystickToggle = &joystick;
    joystick.onValueChanged.push_back([&j](bool on) { j.OnDynamicJoystickSettingChange(on); });

    Toggle& tracking = B::AddToggle(window, "LimitAdTrackingToggle", {620, 450, 520, 60}, Localization::Get("LimitAdTracking"));
    GDPRUrls& g = tracking.gameObject().AddComponent<GDPRUrls>();
    g.limitAdTracking = &tracking;
    tracking.onValueChanged.push_back([&g](bool on) { g.LimitDataTracking(on); });

    // Below the desktop options' row of openers (540 to 620).
    CloudSaveWindow::BuildOptions(window, 630);

    // The desktop's options (view, sound, window, controls): a row of openers here; their
    // panels come last (see Build), over everything else of the window.
    B::AddChild(window, kDesktopOptions);
    // The game's own sliders are in the options file too: it follows their changes.
    for (Slider* s : {&music, &sound, &look, &bright}) s->onValueChanged.push_back([](float) { DesktopSettings::Refresh(); });
    return window;
}

MenuContentWindow& MenuWindows::Build(Scene& scene, GameObject& menuRoot, StoreManager& store, ChooseLevelManager& choice,
                                      GameObject* characterWindow) {
    scene.CreateObject("ConnectivityMonitor").AddComponent<ConnectivityMonitor>();
    scene.CreateObject("WakeLock").AddComponent<WakeLock>();
    MenuContentWindow& content = scene.CreateObject("MenuContentWindow").AddComponent<MenuContentWindow>();
    content.chooseLevelWindow = choice.chooseLevelWindow;
    content.openChooseLevel = [&choice] { choice.ShowChooseLevel(); };
    content.store = store.storeWindow;
    content.storeManager = &store;
    content.characterWindow = characterWindow;
    content.mainPanel = &menuRoot;

    // The openers, down the left side of the menu.
    struct Opener {
        const char* name;
        const char* term;
        void (MenuContentWindow::*open)();
    } openers[] = {
        {"OptionsButton", "Options", &MenuContentWindow::ShowOptions},
        {"CoinsButton", "FreeCoins", &MenuContentWindow::ShowCoins},
        {"SocialButton", "Social", &MenuContentWindow::ShowSocial},
        {"WhatsNewButton", "WhatsNew", &MenuContentWindow::ShowWhatsNew},
        {"PrivacyButton", "PrivacyPolicy", &MenuContentWindow::ShowPrivacyPolicy},
        // A desktop program says how to leave it, as Escape does.
        {kQuitButton, "Quit", &MenuContentWindow::ShowQuitConfirmation},
    };
    float y = 320;
    for (const auto& o : openers) {
        auto open = o.open;
        B::AddButton(menuRoot, o.name, {40, y, 320, 80}, Localization::Get(o.term)).AddListener([&content, open] {
            (content.*open)();
        });
        y += 100;
    }
    // The streak icon with its count, which blink until the window has been looked at.
    StreakManager& streak = scene.CreateObject("StreakManager").AddComponent<StreakManager>();
    content.streakManager = &streak;
    B::AddButton(menuRoot, "StreakButton", {1560, 320, 320, 80}, Localization::Get("DailyStreak")).AddListener([&content] {
        content.ShowStreak();
    });
    streak.streakMenuIconImage = &B::AddImage(menuRoot, "StreakIcon", {1560, 410, 60, 60}, {0.95f, 0.45f, 0.1f, 1});
    streak.streakCounterLabelInMenu = &B::AddText(menuRoot, "StreakCount", {1630, 410, 250, 60}, 40, {}, TextAlign::Left);
    B::AddText(menuRoot, "VersionText", {40, 1010, 400, 50}, 28, {}, TextAlign::Left)
        .gameObject()
        .AddComponent<ApplicationVersioon>();
    MenuNotices::Build(menuRoot);

    GameObject& canvas = B::AddCanvas(scene, kCanvas, 10);
    GameObject& options = B::AddWindow(canvas, kOptions, {360, 90, 1200, 900}, Localization::Get("Options"));
    BuildOptions(options);
    GameObject& credits = B::AddWindow(options, "CreditsPanel", {0, 0, 1200, 900}, Localization::Get("Credits"));
    B::AddText(credits, "CreditsText", {60, 120, 1080, 640}, 30, {}, TextAlign::Left).gameObject().AddComponent<Credits>();
    B::AddButton(credits, "CreditsCloseButton", {450, 780, 300, 90}, Localization::Get("Back")).AddListener([&credits] {
        credits.SetActive(false);
    });
    B::AddButton(options, "CreditsButton", {160, 780, 260, 90}, Localization::Get("Credits")).AddListener([&credits] {
        credits.SetActive(true);
    });
    B::AddButton(options, "OptionsPrivacyButton", {470, 780, 260, 90}, Localization::Get("PrivacyPolicy")).AddListener([&content] {
        content.ShowPrivacyPolicy();
    });
    CloseButton(options, "OptionsCloseButton", {780, 780, 260, 90}, content);
    if (Transform* row = options.transform.Find(kDesktopOptions))
        DesktopOptionsWindow::Build(options, row->gameObject(), {60, 540, 1080, 80});
    content.options = &options;

    content.coins = &CoinsWindow(canvas, content);
    SocialWindows::Build(canvas, content);
    content.streakWindow = &StreakWindow(canvas, content, streak);
    content.whatsNew = &WhatsNewWindow(canvas, content);
    content.privacyPolicyWindow = &PrivacyWindow(canvas, content);
    content.quitConfirmation = &QuitWindow(canvas, content);
    ConsentScene::AddConnectionNotice(canvas);
    AlertBox(scene);
    B::AddToastLabel(canvas);
    return content;
}

}  // namespace ocels
