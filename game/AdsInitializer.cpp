#include "game/AdsInitializer.h"

#include "economy/CoinsManager.h"
#include "economy/RewardSeams.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "game/PauseManager.h"
#include "game/ReviveManager.h"
#include "game/SprintManager.h"

namespace ocels {

void AdsInitializer::Awake() {
    RewardSeams::showVideo = [this](int kind) {
        chose(kind);
        ShowAdvideo();
    };
    // Only a phone running iOS takes the iOS identifiers; a desktop goes with Android's.
    _gameId = _androidGameId;
    _adUnitId = _androidAdUnitId;
    _adUnitId2 = _androidAdUnitIdvideo;
    AdsService::Current().Initialize(_gameId, _testMode, this);
}

void AdsInitializer::OnDestroy() {
    AdsService::Current().RemoveListener(this);
    RewardSeams::showVideo = {};
}

void AdsInitializer::OnInitializationComplete() {
    AdsService& ads = AdsService::Current();
    ads.Load(_adUnitId);
    ads.Load(_adUnitId2);
}

void AdsInitializer::OnInitializationFailed(AdsError error, const std::string& message) {
    Log::Warn(std::string("advertising did not start: ") + ToString(error) + " - " + message);
}

void AdsInitializer::OnAdLoadFailed(const std::string& adUnitId, AdsError error, const std::string& message) {
    Log::Warn("ad unit " + adUnitId + " did not load: " + ToString(error) + " - " + message);
}

void AdsInitializer::OnShowFailed(const std::string& adUnitId, AdsError error, const std::string& message) {
    Log::Warn("ad unit " + adUnitId + " did not show: " + ToString(error) + " - " + message);
}

void AdsInitializer::ShowAdvideo() { AdsService::Current().Show(_adUnitId2); }

void AdsInitializer::OnShowCompleted(const std::string& adUnitId, AdsShowResult result) {
    if (adUnitId != _adUnitId2 || result != AdsShowResult::Completed) return;
    GrantReward(tim1);
    AdsService::Current().Load(_adUnitId2);
}

void AdsInitializer::GrantReward(int kind) {
    ReviveManager* revive = GG ? GG->GetComponent<ReviveManager>() : nullptr;
    switch (kind) {
        case kOcels:
            if (revive) revive->ShowAd1();
            break;
        case kRevive:
            if (revive) revive->ShowAd();
            break;
        case kSprint:
            if (auto* sprint = scene().FindObjectOfType<SprintManager>()) {
                sprint->alive = true;
                if (GameObject* plus = sprint->plus.get()) plus->SetActive(false);
                if (GameObject* menu = sprint->MENU.get())
                    if (auto* canvas = menu->GetComponent<Canvas>()) canvas->SetEnabled(false);
            }
            PauseManager::Instance().PauseOff();
            break;
        case kGems:
            if (!RewardSeams::GrantVideoGems(kVideoGems)) Log::Warn("no gem balance in this build: 5 gems not added");
            break;
        case kCoins:
            CoinsManager::Instance().AddCoinsForDailyStreak2();
            if (uicoinaddd) uicoinaddd->SetActive(true);
            if (buttton) buttton->SetActive(false);
            break;
        default:
            break;
    }
}

}  // namespace ocels
