#include "monsters/HalloweenManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "rules/GlobalState.h"

namespace ocels {

void HalloweenManager::OnEnable() {
    if (enabledBefore_) return;
    enabledBefore_ = true;
    GlobalState::coinMultiplier = 1;
    if (GlobalState::mode == Mode::HALLOWEEN) return;
    for (GameObject* decoration : scene().FindGameObjectsWithTag("Halloween")) decoration->SetActive(false);
}

}  // namespace ocels
