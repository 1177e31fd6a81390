#include "economy/AdsManager.h"

#include "services/CustomEvents.h"

namespace ocels {

void AdsManager::Init() {
    if (interstitialIndex >= interstitialZones.size()) CustomEvents::SendEvent("No interstitial ad available");
    if (rewardedIndex >= rewardedZones.size()) CustomEvents::SendEvent("No rewarded ad available");
}

}  // namespace ocels
