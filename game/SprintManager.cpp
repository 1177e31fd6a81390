#include "game/SprintManager.h"

#include "engine/core/GameObject.h"
#include "game/PauseManager.h"
#include "player/PlayerManager.h"
#include "rules/Messages.h"

namespace ocels {

void SprintManager::Awake() {
    tim = kCooldown;
    SetCounter("");
    PlayerManager& players = PlayerManager::Instance();
    if (GameObject* player = players.Player()) playerController = player->GetComponent<FirstPersonController>();
    // Some scenes have no controller camera to run with.
    if (!onlyospital)
        if (GameObject* camera = players.PlayerCamera()) playerCamera = camera->GetComponent<FirstPersonCamera>();
    sb.reserve(8);
    Observe<bool>(Messages::SPRINT_EFFECT, [this](bool start) { StartSprintEffect(start); });
    if (Button* b = buttonSprint.get()) {
        // The button is the sprint: wire it when the scene left it bare, and let a desktop
        // sprint with the key a controller's shoulder button also gives.
        if (b->onClick.empty()) b->AddListener([this] { opensprintad(true); });
        if (b->shortcut.empty()) b->shortcut = "LeftShift";
    }
}

void SprintManager::SetCounter(const std::string& text) {
    if (Text* t = counter.get()) t->text = text;
}

void SprintManager::SetButtonInteractable(bool interactable) {
    if (Button* b = buttonSprint.get()) b->interactable = interactable;
}

void SprintManager::SetRun(bool on, bool camera) {
    if (auto* c = playerController.get()) c->SetState(kRunState, on);
    if (camera)
        if (auto* c = playerCamera.get()) c->SetState(kRunState, on);
}

Task SprintManager::Countdown(int timeLeft) {
    while (true) {
        if (timeLeft <= 0) {
            SetCounter("");
            CountdownFinished();
            co_return;
        }
        --timeLeft;
        sb.assign(timeLeft <= 9 ? "0:0" : "0:");
        sb += std::to_string(timeLeft);
        SetCounter(sb);
        co_await Wait{1.0f};
    }
}

void SprintManager::StartSprint(int t) {
    if (isActive || isCooldownActive) return;
    SetRun(true, true);
    countdownCoroutine = StartCoroutine(Countdown(t));
    isActive = true;
}

void SprintManager::CountdownFinished() {
    if (isActive) {
        StartCooldown(tim);
        isActive = false;
    } else if (isCooldownActive) {
        isCooldownActive = false;
        SetButtonInteractable(true);
        SetCounter("");
    }
}

void SprintManager::StartCooldown(int t) {
    SetRun(false, true);
    // After the first press no cooldown follows a sprint.
    if (firttim) return;
    isCooldownActive = true;
    countdownCoroutine = StartCoroutine(Countdown(t));
    SetButtonInteractable(false);
}

void SprintManager::opensprintad(bool open) {
    if (!firttim) {
        StartSprint(kFreeSprint);
        if (alive) {
            StartSprint(kChargeSprint);
            alive = false;
        }
    } else if (alive) {
        StartSprint(kChargeSprint);
        alive = false;
    } else {
        if (GameObject* menu = MENU.get())
            if (auto* canvas = menu->GetComponent<Canvas>()) canvas->SetEnabled(open);
        if (open) PauseManager::Instance().PauseOn(true);
    }
    tim = 0;
    firttim = true;
}

void SprintManager::StartSprintEffect(bool shouldStart) {
    if (!shouldStart) return;
    if (isActive || isCooldownActive) {
        StopCoroutine(countdownCoroutine);
        if (isActive) {
            SetRun(false, false);
            isActive = false;
        }
        if (isCooldownActive) {
            isCooldownActive = false;
            SetButtonInteractable(true);
        }
    }
    // The potion's sprint lasts 45 s whatever the potion's own duration.
    StartSprint(kPotionSprint);
}

}  // namespace ocels
