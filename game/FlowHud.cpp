#include "game/FlowHud.h"

#include "effects/PotionEffectButton.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "game/AdsInitializer.h"
#include "game/Captions.h"
#include "game/Countdown.h"
#include "game/HideHudAtDeath.h"
#include "game/HideWhenEnemyVision.h"
#include "game/HideWhenGamePaused.h"
#include "game/LevelHud.h"
#include "game/MeatButton.h"
#include "game/MonsterHud.h"
#include "game/OcelButton.h"
#include "game/OcelHighlightHandler.h"
#include "game/OcelsCounterLabel.h"
#include "game/OcelsManager.h"
#include "game/PauseHandler.h"
#include "game/PauseManager.h"
#include "game/PotionPictures.h"
#include "game/ReviveManager.h"
#include "game/SprintHud.h"
#include "game/Vision.h"
#include "menus/DesktopOptionsWindow.h"
#include "props/CrosshairPrompt.h"
#include "menus/ScreenBuilder.h"

#include <memory>

namespace ocels {

namespace {

using B = ScreenBuilder;

Image& AddIcon(GameObject& parent, std::string name, Rect rect, glm::vec4 color, std::string sprite) {
    Image& image = B::AddImage(parent, std::move(name), rect, color);
    image.sprite = std::move(sprite);
    return image;
}

Button& AddButton(GameObject& parent, std::string name, Rect rect, std::string label, std::string shortcut = {}) {
    Button& b = B::AddButton(parent, std::move(name), rect, std::move(label));
    b.shortcut = std::move(shortcut);
    return b;
}

// A window: a root object with its own canvas over a full-screen shade, hidden at first.
GameObject& AddWindow(Scene& scene, std::string name, int sortingOrder, glm::vec4 shade = {0, 0, 0, 0.7f}) {
    GameObject& root = B::AddCanvas(scene, std::move(name), sortingOrder);
    Image& back = root.AddComponent<Image>();
    back.rect = {0, 0, 1920, 1080};
    back.color = shade;  // it also keeps taps off the game below
    root.SetActive(false);
    return root;
}

constexpr glm::vec4 kPanel{0.05f, 0.05f, 0.07f, 0.75f};

// The icons' pulse: a short "highlight" state that falls back to idle.
std::shared_ptr<const AnimatorController> IconController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "HudIcon";
        c->AddParameter(OcelHighlightHandler::kTrigger, AnimatorParameterType::Trigger)
            .AddState("idle")
            .AddState("highlight", 0.5f, false)
            .OnTrigger("", "highlight", OcelHighlightHandler::kTrigger);
        AnimatorTransition back;
        back.from = "highlight";
        back.to = "idle";
        back.hasExitTime = true;
        c->AddTransition(back);
        return c;
    }();
    return controller;
}

// The view button with its icon, count and the invitation to get more; the meat count
// below it.
void BuildOcelButton(GameObject& hud) {
    Button& button = AddButton(hud, FlowHud::kOcelButton, {1690, 520, 200, 200}, "", "Q");
    button.color = kPanel;
    button.AddListener([] { Vision::Instance().EnemyVision(); });
    GameObject& visuals = button.gameObject();
    Image& invite = B::AddImage(visuals, "AddMoreOcelsBackground", {0, 0, 200, 200}, {0.6f, 0.1f, 0.1f, 0.45f});
    Image& icon = AddIcon(visuals, "OcelIcon", {50, 18, 100, 100}, {1.0f, 0.82f, 0.3f, 1.0f}, "ocel_icon");
    Animator& iconAnimator = icon.gameObject().AddComponent<Animator>(IconController());
    Image& plus = AddIcon(visuals, "AddMoreOcels", {150, 4, 46, 46}, {0.3f, 0.85f, 0.35f, 1.0f}, "plus");
    Text& count = B::AddText(visuals, "OcelsCount", {0, 124, 200, 64}, 48, "0");

    // The whole meat counter is the meat icon's object: it goes in a game without the Dog.
    GameObject& meat = B::AddImage(hud, "MeatCounter", {1690, 740, 200, 70}, kPanel).gameObject();
    Image& meatIcon = AddIcon(meat, "MeatIcon", {10, 5, 60, 60}, {0.75f, 0.2f, 0.2f, 1.0f}, "meat_icon");
    Animator& meatAnimator = meat.AddComponent<Animator>(IconController());
    Text& meatCount = B::AddText(meat, "MeatCount", {80, 5, 110, 60}, 40, "0");

    // Hidden, the button takes no taps either: a press while paused or during the view
    // would do nothing anyway.
    OcelButton& hide = button.gameObject().AddComponent<OcelButton>();
    hide.panel = &button.gameObject();
    // The count and the highlights listen from an object of their own: the button may wait
    // hidden (inactive) for the tutorial's first find.
    GameObject& listeners = B::AddChild(hud, "OcelsHud");
    OcelsCounterLabel& label = listeners.AddComponent<OcelsCounterLabel>();
    label.labelOcels = &count;
    label.labelMeat = &meatCount;
    label.addMoreOcelsImage = &plus;
    label.addMoreOcelsBackground = &invite;
    OcelHighlightHandler& highlight = listeners.AddComponent<OcelHighlightHandler>();
    highlight.animator = &iconAnimator;
    highlight.meatAnimator = &meatAnimator;
    HideWhenGamePaused& meatHide = meat.AddComponent<HideWhenGamePaused>();
    meatHide.images = {meat.GetComponent<Image>(), &meatIcon};
    meatHide.text = &meatCount;

    if (auto* ocels = hud.scene().FindObjectOfType<OcelsManager>(true)) ocels->EEE = &count;
}

// Top middle: the running potion's icon on its round backing, and its countdown below.
// All of it hidden until an effect with an icon starts.
void BuildPotionIndicator(GameObject& hud) {
    PotionPictures::Register();
    GameObject& root = B::AddChild(hud, FlowHud::kPotionEffect);
    PotionEffectButton& indicator = root.AddComponent<PotionEffectButton>();
    Image& circle = AddIcon(root, "PotionCircle", {900, 20, 120, 120}, {0.1f, 0.08f, 0.12f, 0.8f}, PotionPictures::kCircle);
    circle.SetEnabled(false);
    indicator.circle = &circle;
    auto icon = [&](const char* name, const char* sprite, glm::vec4 color) {
        GameObject& o = AddIcon(root, name, {925, 35, 70, 70}, color, sprite).gameObject();
        o.SetActive(false);
        return &o;
    };
    indicator.drunk = icon("DrunkIcon", PotionPictures::kDrunk, {0.75f, 0.5f, 0.95f, 1.0f});
    indicator.moneyBags = icon("MoneyBagsIcon", PotionPictures::kBags, {1.0f, 0.82f, 0.3f, 1.0f});
    indicator.limitedVision = icon("LimitedVisionIcon", PotionPictures::kBlind, {0.8f, 0.8f, 0.85f, 1.0f});
    indicator.cloak = icon("CloakIcon", PotionPictures::kCloak, {0.45f, 0.6f, 1.0f, 1.0f});
    Text& countdown = B::AddText(root, FlowHud::kPotionCountdown, {860, 140, 200, 60}, 44);
    countdown.gameObject().AddComponent<Countdown>().text = &countdown;
    countdown.SetEnabled(false);
    indicator.counter = &countdown;
}

void BuildPauseMenu(GameObject& root, PauseManager& pause) {
    GameObject& menu = AddWindow(root.scene(), FlowHud::kPauseMenu, 50);
    B::AddText(menu, "Title", {0, 260, 1920, 120}, 84, Localization::Get("Paused"));
    AddButton(menu, "ResumeButton", {760, 480, 400, 110}, Localization::Get("Resume"), "Escape")
        .AddListener([&pause] { pause.Toggle(); });
    AddButton(menu, "QuitButton", {760, 630, 400, 110}, Localization::Get("Quit"))
        .AddListener([&pause] { pause.QuitToMenu(); });
    // The desktop's options, changed in the middle of a game, apply to it at once.
    Image& options = B::AddImage(menu, "PauseOptions", {360, 90, 1200, 900}, {0, 0, 0, 0});
    options.raycastTarget = false;
    DesktopOptionsWindow::Build(options.gameObject(), menu, {560, 790, 800, 100});
    pause.pauseMenu = &menu;
}

void BuildReviveWindows(GameObject& root, ReviveManager& revive, AdsInitializer& ads) {
    Scene& scene = root.scene();
    GameObject& window = AddWindow(scene, FlowHud::kReviveWindow, 60, {0.15f, 0.0f, 0.0f, 0.75f});
    B::AddText(window, "Title", {0, 280, 1920, 120}, 84, Localization::Get("GameOver"));
    AddButton(window, "ReviveButton", {560, 520, 380, 120}, Localization::Get("Revive")).AddListener([&ads] {
        ads.chose(AdsInitializer::kRevive);
        ads.ShowAdvideo();
    });
    AddButton(window, "GiveUpButton", {980, 520, 380, 120}, Localization::Get("GiveUp"))
        .AddListener([&revive] { revive.Cancel(); });
    revive.canvas = &window;

    GameObject& offer = AddWindow(scene, FlowHud::kMoreOcelsWindow, 60);
    B::AddText(offer, "Title", {0, 300, 1920, 100}, 64, Localization::Get("MoreOcels"));
    AddButton(offer, "WatchButton", {560, 520, 380, 120}, Localization::Get("WatchVideo")).AddListener([&ads] {
        ads.chose(AdsInitializer::kOcels);
        ads.ShowAdvideo();
    });
    AddButton(offer, "CloseButton", {980, 520, 380, 120}, Localization::Get("Back"), "Escape")
        .AddListener([&revive] { revive.Close1(); });
    revive.moreOcelsCanvas = &offer;

    GameObject& notice = AddWindow(scene, FlowHud::kNoInternetNotice, 70);
    B::AddText(notice, "Text", {360, 380, 1200, 120}, 52, Localization::Get("NoInternet"));
    AddButton(notice, "OkButton", {810, 560, 300, 110}, Localization::Get("OK"), "Escape")
        .AddListener([&revive] { revive.CloseNoInternetNotice(); });
    revive.noInternetNotice = &notice;
}

}  // namespace

void FlowHud::Build(GameObject& root) {
    Scene& scene = root.scene();
    // The view comes first: its flash at the level's start wakes the monster.
    Vision& vision = root.AddComponent<Vision>();
    PauseManager& pause = root.AddComponent<PauseManager>();
    root.AddComponent<PauseHandler>();
    ReviveManager& revive = root.AddComponent<ReviveManager>();
    AdsInitializer& ads = root.AddComponent<AdsInitializer>();
    ads.GG = &root;

    GameObject* hud = scene.Find(LevelHud::kName);
    if (!hud) {
        hud = &B::AddCanvas(scene, "FlowHudCanvas", 11);
    }
    BuildOcelButton(*hud);
    MeatButton::AddTo(*hud);
    SprintHud::Build(root, *hud, ads, IconController());
    MonsterHud::Build(*hud);

    Button& cancel = AddButton(*hud, kVisionCancel, {810, 930, 300, 90}, Localization::Get("Back"), "C");
    cancel.AddListener([] { Vision::Instance().TurnOffVision(); });
    cancel.gameObject().SetActive(false);
    vision.cancelButton = &cancel.gameObject();

    Button& pauseButton = AddButton(*hud, kPauseButton, {1790, 30, 100, 90}, "II", "Escape");
    pauseButton.AddListener([] { PauseManager::Instance().Toggle(); });
    pauseButton.gameObject().AddComponent<HideWhenEnemyVision>();

    BuildPotionIndicator(*hud);
    // Over the HUD, under the pause menu and the windows.
    Captions::AddTo(B::AddCanvas(scene, "CaptionsCanvas", 12));
    CrosshairPrompt::AddTo(*hud);
    HideHudAtDeath& hide = root.AddComponent<HideHudAtDeath>();
    for (GameObject* c : {hud, scene.Find("CaptionsCanvas"), scene.Find("MapButtonCanvas")})
        if (Canvas* canvas = c ? c->GetComponent<Canvas>() : nullptr) hide.canvases.push_back(canvas);

    BuildPauseMenu(root, pause);
    BuildReviveWindows(root, revive, ads);
}

}  // namespace ocels
