#include "monsters/CloakEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "monsters/EnemyManager.h"
#include "monsters/EnemyParent.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void CloakEffect::Start() {
    defaultFalloffColor = Shader::GetGlobalColor(kFalloffColor, defaultFalloffColor);
    if (GameObject* eyes = PlayerManager::Instance().PlayerCamera()) cameraPlayer = eyes->GetComponent<Camera>();
    // A level without a roster has no monster camera to tint (read, not created: a new
    // roster would wake monsters of its own).
    if (GlobalState::enemy != Enemy::Sandbox)
        if (auto* roster = scene().FindObjectOfType<EnemyManager>())
            if (EnemyParent* monster = roster->CurrentEnemy()) cameraGirl = monster->EnemyCamera();
}

Task CloakEffect::StartEffect() {
    MessageBus::Post(Messages::CLOAK_EFFECT, true);
    return Fade(0.0f, 1.0f);
}

Task CloakEffect::EndEffect() {
    MessageBus::Post(Messages::CLOAK_EFFECT, false);
    return Fade(1.0f, 0.0f);
}

Task CloakEffect::Fade(float from, float to) {
    StartCoroutine(Tween::Float(from, to, kFadeTime, Ease::Linear, [this](float t) { Apply(t); }));
    co_await Wait(kFadeTime);
}

void CloakEffect::Apply(float t) {
    const glm::vec4 color = glm::mix(defaultFalloffColor, cloakFalloffColor, t);
    Shader::SetGlobalColor(kFalloffColor, color);
    if (cameraPlayer) cameraPlayer->backgroundColor = color;
    if (cameraGirl) cameraGirl->backgroundColor = color;
}

}  // namespace ocels
