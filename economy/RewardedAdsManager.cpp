#include "economy/RewardedAdsManager.h"

#include "economy/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Widgets.h"
#include "rules/Utils.h"

namespace ocels {

namespace {
void SetAll(const std::vector<GameObject*>& objects, bool active) {
    for (GameObject* o : objects)
        if (o) o->SetActive(active);
}
}  // namespace

void RewardedAdsManager::OnEnable() {
    if (firstEnabled_) return;
    firstEnabled_ = true;
    SetAll(winToGainCoinsChinaObjects, false);
    SetAll(winToGainCoinsNotChinaObjects, true);
    SetAll(adRelatedObjects, true);
}

void RewardedAdsManager::ShowRewardedAdsWindow() {
    Refresh();
    // One re-check loop at a time, however often the window is opened.
    if (!IsRunning(refresh_)) refresh_ = StartCoroutine(KeepChecking());
}

void RewardedAdsManager::Refresh() {
    if (watchVideoButton) watchVideoButton->SetActive(false);
    if (!AdsManager::IsRewardedAdAvailable() && nextVideoTime)
        nextVideoTime->text = Localization::Get("RewardedVideoUnavailable");
}

Task RewardedAdsManager::KeepChecking() {
    while (true) {
        co_await Utils::GetDelay(kRecheckSeconds);
        Refresh();
    }
}

void RewardedAdsManager::ShowRewardedVideo() {
    if (isShowingVideo) return;
    isShowingVideo = true;
    // The facade never has a video, so nothing plays and the flag stays set.
}

}  // namespace ocels
