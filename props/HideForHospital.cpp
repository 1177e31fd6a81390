#include "props/HideForHospital.h"

#include "engine/core/GameObject.h"
#include "rules/GlobalState.h"

namespace ocels {

void HideForHospital::Start() {
    if (GlobalState::level == Level::Hospital) gameObject().SetActive(false);
}

}  // namespace ocels
