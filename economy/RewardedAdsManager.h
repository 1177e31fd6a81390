#pragma once
// The rewarded offers window of the results and game-over screens. Its videos come from
// the provider-less facade, so it never has one: the window says so and checks again
// every second while it exists.
#include "engine/core/Component.h"

#include <vector>

namespace ocels {

class Text;

class RewardedAdsManager : public Component {
    OCELS_COMPONENT(RewardedAdsManager)
public:
    static constexpr float kRecheckSeconds = 1.0f;

    // Set in the scene.
    Text* nextVideoTime = nullptr;
    GameObject* watchVideoButton = nullptr;
    std::vector<GameObject*> adRelatedObjects;
    std::vector<GameObject*> winToGainCoinsChinaObjects;
    std::vector<GameObject*> winToGainCoinsNotChinaObjects;
    GameObject* rewardedAdsWindow = nullptr;
    bool isShowingVideo = false;

    // Refreshes the window (and again every second).
    void ShowRewardedAdsWindow();
    // The watch button: nothing to show.
    void ShowRewardedVideo();

protected:
    void OnEnable() override;

private:
    void Refresh();
    Task KeepChecking();

    bool firstEnabled_ = false;
    TaskHandle refresh_;
};

}  // namespace ocels
