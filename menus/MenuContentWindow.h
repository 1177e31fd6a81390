#pragma once
// The menu's windows: opens each one (reporting the opening to analytics), closes them all,
// and answers the back key (Escape, the controller's B): with a window open it closes them
// all, with none it asks whether to quit.
#include "rules/CustomSingleton.h"

namespace ocels {

class CustomRizuzi;
class GameObject;
class RewardedAdsManager;
class StoreManager;
class StreakManager;

class MenuContentWindow : public CustomSingleton<MenuContentWindow> {
    OCELS_COMPONENT(MenuContentWindow)
public:
    // The back key, as the front ends name it (the controller's B arrives as Escape too).
    static constexpr const char* kBackKey = "Escape";

    // Set in the scene; any may be absent.
    GameObject* chooseLevelWindow = nullptr;
    GameObject* options = nullptr;
    GameObject* store = nullptr;
    GameObject* whatsNew = nullptr;
    GameObject* coins = nullptr;
    GameObject* quitConfirmation = nullptr;
    GameObject* socialWindow = nullptr;
    GameObject* streakWindow = nullptr;
    GameObject* customRizuziWindow = nullptr;
    CustomRizuzi* customRizuzi = nullptr;  // told when its window closes
    GameObject* privacyPolicyWindow = nullptr;
    // Windows of other parts that the back key closes as well (the character choice).
    GameObject* characterWindow = nullptr;
    StoreManager* storeManager = nullptr;
    StreakManager* streakManager = nullptr;
    RewardedAdsManager* rewardedAdsManager = nullptr;
    // The level choice's own opener (it turns the carousels to the last choice).
    std::function<void()> openChooseLevel;
    // Brings the menu's main panel back when a screen of its own had hidden it.
    GameObject* mainPanel = nullptr;

    bool isWindowOpen = false;

    void ShowChooseLevel();
    void ShowOptions();
    void ShowStore();
    void ShowCoins();
    void ShowStreak();
    void ShowSocial();
    void ShowCustomRizuzi();
    void ShowWhatsNew();
    void ShowPrivacyPolicy();
    void ShowQuitConfirmation();
    void CloseAllWindows();

protected:
    void OnEnable() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    bool enabledOnce_ = false;
};

}  // namespace ocels
