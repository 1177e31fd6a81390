#include "game/Vision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/render/Camera.h"
#include "game/OcelsManager.h"
#include "game/PauseManager.h"
#include "game/ReviveManager.h"
#include "player/PlayerManager.h"
#include "props/MapManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void Vision::OnEnable() {
    if (firstEnabled_) return;
    firstEnabled_ = true;
    if (GameObject* camera = PlayerManager::Instance().PlayerCamera()) playerCamera = camera->GetComponent<Camera>();
    Observe(Messages::DEATH, [this] { TurnOffVision(); });
    MessageBus::Post(Messages::MONSTER_ACTIVATED);
    visionCoroutine = StartCoroutine(Flash());
    OcelsManager::Instance().UseOcel();
    MessageBus::Post(Messages::INPUT_OFF);
}

bool Vision::LevelAllowsVision(Level level) {
    switch (level) {
        case Level::Mansion: return !MapManager::IsMapOpen();
        case Level::Metro:
        case Level::School: return false;
        // Hospital, and every level from HOSPITALv2 to Prison.
        default: return true;
    }
}

void Vision::EnemyVision() {
    if (GlobalState::enemy == Enemy::Sandbox) {
        MessageBus::Post(Messages::FEEDBACK_LABEL, Localization::Get("SandboxOcel"));
        return;
    }
    if (OcelsManager::Instance().GetAvailableOcels() <= 0) {
        ReviveManager::Instance().OpenWindow();
        PauseManager::Instance().PauseOn(true);
        return;
    }
    if (PauseManager::Instance().IsPaused() || isVisionActive) return;
    if (!LevelAllowsVision(GlobalState::level)) return;
    MessageBus::Post(Messages::MONSTER_ACTIVATED);
    visionCoroutine = StartCoroutine(View());
    OcelsManager::Instance().UseOcel();
}

void Vision::BeginView() {
    if (cancelButton) cancelButton->SetActive(true);
    isVisionActive = true;
    MessageBus::Post(Messages::GHOST_VISION, true);
}

Task Vision::View() {
    BeginView();
    SetPlayerCamera(false);
    MessageBus::Post(Messages::INPUT_OFF);
    co_await Wait{kViewSeconds};
    EndView();
}

Task Vision::Flash() {
    BeginView();
    MessageBus::Post(Messages::INPUT_OFF);
    co_await Wait{kFlashSeconds};
    EndView();
    OcelsManager::Instance().ocelsAvailable = 0;
}

void Vision::TurnOffVision() {
    if (!isVisionActive) return;
    StopCoroutine(visionCoroutine);
    EndView();
}

void Vision::EndView() {
    MessageBus::Post(Messages::GHOST_VISION, false);
    if (cancelButton) cancelButton->SetActive(false);
    SetPlayerCamera(true);
    isVisionActive = false;
    MessageBus::Post(Messages::INPUT_ON);
}

void Vision::SetPlayerCamera(bool on) {
    if (playerCamera) playerCamera->SetEnabled(on);
}

}  // namespace ocels
