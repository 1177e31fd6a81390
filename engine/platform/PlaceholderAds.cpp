#include "engine/platform/PlaceholderAds.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ocels {

PlaceholderAds::~PlaceholderAds() {
    if (PlaceholderVideo* video = video_.get()) video->Forget();
}

void PlaceholderAds::DoInitialize(const std::string& gameId, bool testMode) {
    if (gameId.empty()) {
        if (auto* l = listener()) l->OnInitializationFailed(AdsError::InvalidArgument, "no game identifier");
        return;
    }
    initialized_ = true;
    // The identifier is the phone store's; on the desktop it names nothing worth a log line.
    Log::Debug(std::string("placeholder ads started: each video is a short full-screen stand-in") +
               (testMode ? " (test mode)" : ""));
    if (auto* l = listener()) l->OnInitializationComplete();
}

void PlaceholderAds::Load(const std::string& adUnitId) {
    AdsListener* l = listener();
    if (!initialized_) {
        if (l) l->OnAdLoadFailed(adUnitId, AdsError::NotInitialized, "the service is not started");
        return;
    }
    loaded_.insert(adUnitId);
    if (l) l->OnAdLoaded(adUnitId);
}

void PlaceholderAds::ShowFailed(const std::string& adUnitId, AdsError error, const std::string& message) {
    if (auto* l = listener()) l->OnShowFailed(adUnitId, error, message);
}

void PlaceholderAds::Show(const std::string& adUnitId) {
    if (!initialized_) return ShowFailed(adUnitId, AdsError::NotInitialized, "the service is not started");
    if (!loaded_.count(adUnitId)) return ShowFailed(adUnitId, AdsError::NotReady, "the unit is not loaded");
    if (showing_) return ShowFailed(adUnitId, AdsError::AlreadyShowing, "a video is already playing");
    Scene* scene = Engine::Exists() ? Engine::Current().activeScene() : nullptr;
    if (!scene) return ShowFailed(adUnitId, AdsError::Internal, "no scene to show the video in");

    showing_ = true;
    if (auto* l = listener()) l->OnShowStarted(adUnitId);
    video_ = &PlaceholderVideo::Play(*scene, videoSeconds, [this, adUnitId](std::optional<AdsShowResult> result) {
        showing_ = false;
        AdsListener* l = listener();
        if (!l) return;
        if (result) l->OnShowCompleted(adUnitId, *result);
        else l->OnShowFailed(adUnitId, AdsError::Internal, "the scene ended during the video");
    });
}

}  // namespace ocels
