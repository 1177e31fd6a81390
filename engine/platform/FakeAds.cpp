#include "engine/platform/FakeAds.h"

namespace ocels {

void FakeAds::DoInitialize(const std::string& gameId, bool mode) {
    gameIds.push_back(gameId);
    testMode = mode;
    AdsListener* l = listener();
    if (!initializeSucceeds) {
        if (l) l->OnInitializationFailed(AdsError::Internal, "refused by the test");
        return;
    }
    initialized_ = true;
    if (l) l->OnInitializationComplete();
}

void FakeAds::Load(const std::string& adUnitId) {
    loads.push_back(adUnitId);
    AdsListener* l = listener();
    if (!initialized_ || !loadSucceeds) {
        if (l) l->OnAdLoadFailed(adUnitId, initialized_ ? AdsError::Internal : AdsError::NotInitialized, "no fill");
        return;
    }
    loaded_.insert(adUnitId);
    if (l) l->OnAdLoaded(adUnitId);
}

void FakeAds::Show(const std::string& adUnitId) {
    shows.push_back(adUnitId);
    AdsListener* l = listener();
    auto fail = [&](AdsError e, const char* why) {
        if (l) l->OnShowFailed(adUnitId, e, why);
    };
    if (!initialized_) return fail(AdsError::NotInitialized, "the service is not started");
    if (pending) return fail(AdsError::AlreadyShowing, "a video is already playing");
    if (!loaded_.erase(adUnitId)) return fail(AdsError::NotReady, "the unit is not loaded");
    pending = adUnitId;
    if (l) l->OnShowStarted(adUnitId);
    if (answerShowsWith) FinishShow(*answerShowsWith);
}

bool FakeAds::FinishShow(AdsShowResult result) {
    if (!pending) return false;
    std::string unit = *pending;
    pending.reset();
    if (auto* l = listener()) l->OnShowCompleted(unit, result);
    return true;
}

bool FakeAds::FailShow(AdsError error, const std::string& message) {
    if (!pending) return false;
    std::string unit = *pending;
    pending.reset();
    if (auto* l = listener()) l->OnShowFailed(unit, error, message);
    return true;
}

void FakeAds::Click() {
    if (!pending) return;
    if (auto* l = listener()) l->OnShowClicked(*pending);
}

}  // namespace ocels
