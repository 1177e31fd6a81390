#include "game/ReviveManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/NetworkService.h"
#include "game/MoneyBagsManager.h"
#include "game/OcelsManager.h"
#include "game/PauseManager.h"
#include "menus/ScreenBuilder.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "rules/Utils.h"
#include "services/CustomEvents.h"

namespace ocels {

void ReviveManager::Start() {
    joy = scene().FindIncludingInactive("Touch Joystick");
    Observe(Messages::DEATH, [this] {
        // The kill takes the controls away at once; the revive gives them back.
        if (joy) joy->SetActive(false);
        StartCoroutine(AfterDeath());
    });
}

Task ReviveManager::AfterDeath() {
    co_await Utils::GetDelay(kReviveMenuDelay);
    ShowReviveMenu();
}

void ReviveManager::ShowReviveMenu() {
    if (!NetworkService::IsReachable()) {
        CustomEvents::SendEvent("Revive - no ad available");
        Continue();
        return;
    }
    SetShown(canvas, true);
    isOpen = true;
    // The window is clicked with a free pointer on a desktop.
    Input::SetCursorFree(true);
}

void ReviveManager::Continue() {
    auto* bags = scene().FindObjectOfType<MoneyBagsManager>();
    if (bags && bags->canEscape) MessageBus::Post(Messages::ACHIEVEMENT_SO_CLOSE);
    SetShown(canvas, false);
    isOpen = false;
    PauseManager::Instance().PauseOff();
    GlobalState::gameTime = Time::timeSinceLevelLoad();
    Engine::Current().LoadSceneAsync("Menu");
}

void ReviveManager::Cancel() {
    CustomEvents::SendEvent("Revive - cancel");
    Continue();
}

void ReviveManager::ShowAd() {
    SetShown(canvas, false);
    RevivePlayer();
    isThisTheFirstRevive = false;
}

void ReviveManager::RevivePlayer() {
    SetShown(joy, true);
    isOpen = false;
    PauseManager::Instance().PauseOff();
    CustomEvents::SendEvent("Revive - successful");
    MessageBus::Post(Messages::REVIVE);
}

void ReviveManager::OpenWindow() {
    if (!NetworkService::IsReachable()) {
        SetShown(noInternetNotice, true);
        return;
    }
    SetShown(moreOcelsCanvas, true);
    isOpen2 = true;
}

void ReviveManager::ShowAd1() {
    SetShown(moreOcelsCanvas, false);
    OcelsManager::Instance().AddRewardedOcels();
    MessageBus::Post(Messages::UPDATE_OCELS_COUNTER);
    Close1();
}

void ReviveManager::Close1() {
    SetShown(moreOcelsCanvas, false);
    PauseManager::Instance().PauseOff();
    isOpen2 = false;
}

void ReviveManager::CloseNoInternetNotice() {
    SetShown(noInternetNotice, false);
    // The view button paused the game for the offer; closing the notice must not leave it
    // frozen with no window open.
    Close1();
}

}  // namespace ocels
