#pragma once
// Talks to the advertising service: starts it when the scene comes up, keeps the rewarded
// unit loaded, shows it when a reward button asks, and grants the reward that button
// chose once the video was watched to the end. A skipped or failed video grants nothing.
//
// Reward kinds (chose): 1 more ocels, 2 revive, 3 sprint charge, 4 five gems, 5 ten coins.
#include "engine/core/Component.h"
#include "engine/platform/AdsService.h"

#include <string>

namespace ocels {

class AdsInitializer : public Component, public AdsListener {
    OCELS_COMPONENT(AdsInitializer)
public:
    static constexpr int kOcels = 1, kRevive = 2, kSprint = 3, kGems = 4, kCoins = 5;
    static constexpr int kVideoGems = 5;

    // Set in the scene.
    std::string _androidGameId = "ocels-android";
    std::string _iOSGameId = "ocels-ios";
    bool _testMode = false;
    std::string _androidAdUnitIdvideo = "Rewarded_Android";
    std::string _iOSAdUnitIdvideo = "Rewarded_iOS";
    std::string _androidAdUnitId = "Interstitial_Android";
    std::string _iOsAdUnitId = "Interstitial_iOS";
    // Chosen at creation: the game, the interstitial unit (loaded, never shown), the rewarded unit.
    std::string _gameId, _adUnitId, _adUnitId2;
    int tim1 = 0;                      // the reward of the next completed video
    GameObject* GG = nullptr;          // the object with the revive and more-ocels logic
    GameObject* uicoinaddd = nullptr;  // "coins added"
    GameObject* buttton = nullptr;     // the menu's coin-video button

    // A reward button: the kind the next completed video grants.
    void chose(int kind) { tim1 = kind; }
    // Shows the rewarded unit.
    void ShowAdvideo();
    // Interstitials: this game shows none.
    void ShowAd() {}
    // Grants the reward of `kind` (the table above); anything else grants nothing.
    void GrantReward(int kind);

    void OnInitializationComplete() override;
    void OnInitializationFailed(AdsError error, const std::string& message) override;
    void OnAdLoadFailed(const std::string& adUnitId, AdsError error, const std::string& message) override;
    void OnShowFailed(const std::string& adUnitId, AdsError error, const std::string& message) override;
    void OnShowCompleted(const std::string& adUnitId, AdsShowResult result) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ocels
