#include "game/SprintHud.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "game/AdsInitializer.h"
#include "game/PauseManager.h"
#include "game/SprintManager.h"
#include "menus/ScreenBuilder.h"
#include "player/ShakeCamera.h"
#include "player/SprintAnimatorHandler.h"

namespace ocels {

namespace {

using B = ScreenBuilder;

constexpr glm::vec4 kPanel{0.05f, 0.05f, 0.07f, 0.75f};

// The offer: its canvas is what the sprint manager switches, so the object stays active
// with the canvas off.
GameObject& BuildOffer(Scene& scene, SprintManager& sprint, AdsInitializer& ads) {
    GameObject& window = B::AddCanvas(scene, SprintHud::kOfferWindow, 60);
    Image& shade = window.AddComponent<Image>();
    shade.rect = {0, 0, 1920, 1080};
    shade.color = {0, 0, 0, 0.7f};  // it also keeps taps off the game below
    window.GetComponent<Canvas>()->SetEnabled(false);
    B::AddText(window, "Title", {0, 300, 1920, 100}, 64, Localization::Get("MoreSprint"));
    B::AddButton(window, SprintHud::kWatchButton, {560, 520, 380, 120}, Localization::Get("WatchVideo"))
        .AddListener([&ads] {
            ads.chose(AdsInitializer::kSprint);
            ads.ShowAdvideo();
        });
    Button& close = B::AddButton(window, SprintHud::kCloseButton, {980, 520, 380, 120}, Localization::Get("Back"));
    close.shortcut = "Escape";
    close.AddListener([&sprint] {
        sprint.opensprintad(false);
        PauseManager::Instance().PauseOff();
    });
    return window;
}

}  // namespace

void SprintHud::Build(GameObject& root, GameObject& hud, AdsInitializer& ads,
                      std::shared_ptr<const AnimatorController> icon) {
    SprintManager& sprint = root.AddComponent<SprintManager>();

    // Above the view button, on the right where a thumb rests.
    Button& button = B::AddButton(hud, kButton, {1690, 290, 200, 200}, "");
    button.color = kPanel;
    button.shortcut = kKey;
    button.AddListener([&sprint] { sprint.opensprintad(true); });
    GameObject& visuals = button.gameObject();
    Image& figure = B::AddImage(visuals, "SprintIcon", {50, 18, 100, 100}, {0.55f, 0.85f, 1.0f, 1.0f});
    figure.sprite = "sprint_icon";
    // The runner sways while it waits to be pressed.
    figure.gameObject().AddComponent<ShakeCamera>();
    figure.gameObject().AddComponent<Animator>(std::move(icon));
    figure.gameObject().AddComponent<SprintAnimatorHandler>();
    Image& plus = B::AddImage(visuals, "SprintPlus", {150, 4, 46, 46}, {0.3f, 0.85f, 0.35f, 1.0f});
    plus.sprite = "plus";
    Text& counter = B::AddText(visuals, kCounter, {0, 124, 200, 64}, 48);

    sprint.buttonSprint = &button;
    sprint.counter = &counter;
    sprint.plus = &plus.gameObject();
    sprint.MENU = &BuildOffer(root.scene(), sprint, ads);
}

}  // namespace ocels
