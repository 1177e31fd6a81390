#include "menus/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "menus/GamePause.h"
#include "menus/ScreenBuilder.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "rules/Utils.h"

namespace ocels {

bool TutorialManager::ShouldPlayTutorial() {
    return !GlobalState::TutorialFinished() && GlobalState::level == Level::Mansion;
}

void TutorialManager::TutorialCompleted() { GlobalState::SetTutorialFinished(true); }

void TutorialManager::Awake() {
    // Asked before the level start below marks it finished, like the buttons created with the level.
    guided_ = ShouldPlayTutorial();
}

void TutorialManager::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    TutorialCompleted();
    // Answers false from now on: no tip of the manager opens by itself.
    ShouldPlayTutorial();
}

void TutorialManager::Start() {
    if (lookUpControls) lookUpControls(*this);
    if (guided_) MoveControls();
}

void TutorialManager::MoveControls() {
    SetShown(moveControls, true);
    isTipOpen = true;
    // Until the player has moved, the pause and the sprint wait.
    holdingControls_ = true;
    LateUpdate();
    StartCoroutine(MoveCheck());
}

Task TutorialManager::MoveCheck() {
    GameObject* player = scene().FindWithTag("Player");
    if (!player) co_return;
    const glm::vec3 start = player->transform.position();
    for (;;) {
        co_await Utils::GetDelay(kCheckEvery);
        const glm::vec3 d = player->transform.position() - start;
        if (glm::dot(d, d) >= kMovedSquared) break;
    }
    isTipOpen = false;
    holdingControls_ = false;
    if (pauseButton) pauseButton->interactable = true;
    if (pauseImage) pauseImage->SetEnabled(true);
    SetShown(sprintButton, true);
    MessageBus::Post(Messages::MOVEMENT_TUTORIAL_COMPLETED);
    CloseTip();
    tipsRevealed += 1;
}

void TutorialManager::LateUpdate() {
    if (!holdingControls_) return;
    if (pauseButton) pauseButton->interactable = false;
    if (pauseImage) pauseImage->SetEnabled(false);
    SetShown(sprintButton, false);
}

void TutorialManager::Interaction() {
    // The flag is stored at the level's start, so the guided game is the one that asked before.
    if (!guided_) return;
    SetShown(interaction, true);
    isTipOpen = true;
}

void TutorialManager::CloseTip() {
    isTipOpen = false;
    if (GamePause::IsPaused()) GamePause::SetPausedWithoutMenu(false);
    for (GameObject* tip : {ocel, journal, map, moveControls, interaction}) SetShown(tip, false);
}

}  // namespace ocels
