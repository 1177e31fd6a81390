#include "game/PauseManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "game/ReviveManager.h"
#include "game/SprintManager.h"
#include "game/Vision.h"
#include "menus/GamePause.h"
#include "menus/TutorialManager.h"
#include "monsters/DeadPoint.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void PauseManager::Start() {
    // The journal and the tips below this folder pause and unpause through these.
    GamePause::isPaused = [this] { return isPaused; };
    GamePause::setPausedWithoutMenu = [this](bool paused) {
        if (paused) PauseOn(false);
        else PauseOff();
    };
    if (GameObject* ui = scene().FindWithTag("ui")) can = ui->GetComponent<Canvas>();
    sceneName = scene().name();
    // The phone's screen is kept awake here; a desktop window keeps the screen awake itself.
    playerHandler = PlayerManager::Instance().playerHandler();
    deadPoint_ = scene().FindObjectOfType<DeadPoint>(true);
    sprint_ = scene().FindObjectOfType<SprintManager>(true);
    revive_ = scene().FindObjectOfType<ReviveManager>(true);
    vision_ = scene().FindObjectOfType<Vision>(true);
    tutorial_ = scene().FindObjectOfType<TutorialManager>(true);
}

void PauseManager::SetHudOrder(int order) {
    if (can) can->sortingOrder = order;
}

void PauseManager::Toggle() {
    if (isOpen) {
        SetHudOrder(kHudInFront);
        HideMenu();
    } else {
        SetHudOrder(kHudLevel);
        ShowMenu();
    }
}

void PauseManager::ShowMenu() {
    isOpen = true;
    if (pauseMenu) pauseMenu->SetActive(true);
    PauseOn(true);
}

void PauseManager::HideMenu() {
    isOpen = false;
    if (pauseMenu) pauseMenu->SetActive(false);
    PauseOff();
}

void PauseManager::SetPauseValue(bool paused) {
    if (!playerHandler) playerHandler = PlayerManager::Instance().playerHandler();
    if (playerHandler) playerHandler->SetPauseWrapper(paused);
    // A paused game stands still: without this the monster would walk on behind the menu.
    Time::SetTimeScale(paused ? 0.0f : 1.0f);
    // Windows are clicked with a free pointer on a desktop.
    Input::SetCursorFree(paused);
}

void PauseManager::PauseOn(bool /*showBanner*/) {
    isPaused = true;
    MessageBus::Post(Messages::INPUT_OFF);
    SetPauseValue(true);
}

void PauseManager::PauseOff() {
    isPaused = false;
    SetPauseValue(false);
    MessageBus::Post(Messages::INPUT_ON);
}

void PauseManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && !isPaused) ShowMenu();
}

void PauseManager::QuitToMenu() {
    PauseOff();
    GlobalState::gameTime = Time::timeSinceLevelLoad();
    GlobalState::quitToMenu = true;
    GlobalState::inLevel = true;
    Engine::Current().LoadScene("PostGameAd");
}

void PauseManager::QuitToMenutest() { Engine::Current().LoadScene("MenuLoader"); }

void PauseManager::Update() {
    playerHandler = PlayerManager::Instance().playerHandler();
    OrderThirdPersonHud();
}

void PauseManager::OrderThirdPersonHud() {
    DeadPoint* dead = deadPoint_.get();
    if (!dead || !dead->thirdperson || !can) return;
    if (TutorialManager* tutorial = tutorial_.get(); tutorial && tutorial->IsOpen()) SetHudOrder(kHudBehind);
    bool sprintWindow = false;
    if (SprintManager* sprint = sprint_.get())
        if (GameObject* menu = sprint->MENU.get())
            if (auto* canvas = menu->GetComponent<Canvas>()) sprintWindow = canvas->enabled();
    ReviveManager* revive = revive_.get();
    const bool ocelsWindow = revive && revive->isOpen2;
    const bool view = vision_.get() && vision_.get()->isVisionActive;
    if (sprintWindow || ocelsWindow || view) {
        SetHudOrder(kHudBehind);
        return;
    }
    if (revive && revive->isOpen) {
        // In the third-person view the revive window holds the game still.
        if (!isPaused) PauseOn(true);
        SetHudOrder(kHudBehind);
    } else {
        SetHudOrder(isOpen ? kHudBehind : kHudInFront);
    }
}

void PauseManager::OnDestroy() {
    // A scene left while paused must not leave the next one frozen.
    if (isPaused) Time::SetTimeScale(1.0f);
    GamePause::Reset();
}

}  // namespace ocels
