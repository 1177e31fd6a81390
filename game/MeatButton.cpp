#include "game/MeatButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Widgets.h"
#include "menus/ScreenBuilder.h"
#include "props/MeatManager.h"
#include "rules/GlobalState.h"

namespace ocels {

MeatButton& MeatButton::AddTo(GameObject& hud) {
    Button& b = ScreenBuilder::AddButton(hud, kName, {1690, 820, 200, 90}, Localization::Get("ThrowMeat"));
    b.shortcut = kShortcut;
    b.color = {0.05f, 0.05f, 0.07f, 0.75f};
    b.AddListener([] { MeatManager::Instance().LeaveMeat(); });
    MeatButton& button = b.gameObject().AddComponent<MeatButton>();
    button.panel = &b.gameObject();
    return button;
}

void MeatButton::Awake() {
    if (GlobalState::enemy == Enemy::Dog) SetUpAsPauseHidden();
    else gameObject().SetActive(false);
}

}  // namespace ocels
