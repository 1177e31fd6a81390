#include "props/CrosshairPrompt.h"

#include "engine/core/Crosshair.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "menus/ScreenBuilder.h"
#include "props/Interactable.h"
#include "props/InteractionManager.h"
#include "rules/Messages.h"

namespace ocels {

void CrosshairPrompt::Awake() {
    Crosshair::Reset();
    for (auto m : {Messages::MONEY_BAG_FOUND, Messages::OCEL_FOUND, Messages::BASEMENT_KEY_FOUND})
        Observe(m, [] { Crosshair::pickedAt = Time::time(); });
    Observe<int>(Messages::POTION_CONSUMED, [](int) { Crosshair::pickedAt = Time::time(); });
}

InteractionManager* CrosshairPrompt::Manager() {
    if (!manager_ || manager_->destroyed()) manager_ = scene().FindObjectOfType<InteractionManager>();
    return manager_;
}

void CrosshairPrompt::Update() {
    bool usable = false;
    // Only the mouse look aims with the crosshair; a free pointer taps where it clicks.
    if (Input::state().pointerCaptured && !Interactable::isAnyActive)
        if (InteractionManager* m = Manager()) usable = m->PropAt(glm::vec2(0.5f)) != nullptr;
    Crosshair::onUsable = usable;
    if (prompt && prompt->gameObject().activeSelf() != usable) prompt->gameObject().SetActive(usable);
}

void CrosshairPrompt::OnDisable() { Crosshair::onUsable = false; }

CrosshairPrompt& CrosshairPrompt::AddTo(GameObject& hud) {
    GameObject& o = ScreenBuilder::AddChild(hud, "CrosshairPrompt");
    CrosshairPrompt& c = o.AddComponent<CrosshairPrompt>();
    Text& text = ScreenBuilder::AddText(o, "CrosshairPromptText", {760, 575, 400, 50}, 30, Localization::Get("ClickToUse"));
    text.raycastTarget = false;
    text.gameObject().SetActive(false);
    c.prompt = &text;
    return c;
}

}  // namespace ocels
