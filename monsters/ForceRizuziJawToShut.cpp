#include "monsters/ForceRizuziJawToShut.h"

#include "engine/core/GameObject.h"
#include "rules/GlobalState.h"

namespace ocels {

void ForceRizuziJawToShut::OnEnable() {
    if (GlobalState::enemy != Enemy::Custom) gameObject().SetActive(false);
}

void ForceRizuziJawToShut::LateUpdate() { transform().SetLocalEulerAngles(kShutAngles); }

}  // namespace ocels
