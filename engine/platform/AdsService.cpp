#include "engine/platform/AdsService.h"

#include "engine/platform/PlaceholderAds.h"

namespace ocels {

namespace {
AdsService* s_ads = nullptr;
}  // namespace

const char* ToString(AdsError error) {
    switch (error) {
        case AdsError::NotInitialized: return "NotInitialized";
        case AdsError::NotReady: return "NotReady";
        case AdsError::AlreadyShowing: return "AlreadyShowing";
        case AdsError::InvalidArgument: return "InvalidArgument";
        case AdsError::Internal: return "Internal";
    }
    return "Unknown";
}

const char* ToString(AdsShowResult result) { return result == AdsShowResult::Completed ? "Completed" : "Skipped"; }

AdsService& AdsService::Current() {
    static PlaceholderAds placeholder;
    return s_ads ? *s_ads : placeholder;
}

void AdsService::SetCurrent(AdsService* service) { s_ads = service; }
AdsService* AdsService::installed() { return s_ads; }

}  // namespace ocels
