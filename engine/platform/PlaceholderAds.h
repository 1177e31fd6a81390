#pragma once
// The desktop's advertising service: no network and no account. A shown unit is a short
// full-screen stand-in video (PlaceholderVideo) over the active scene that counts down
// in real time, so it plays on while the game is paused; its Skip button closes it early.
// Units stay loaded once loaded: there is nothing to fetch again.
#include "engine/core/ObjectRef.h"
#include "engine/platform/AdsService.h"
#include "engine/platform/PlaceholderVideo.h"

#include <set>
#include <string>

namespace ocels {

class PlaceholderAds final : public AdsService {
public:
    PlaceholderAds() = default;
    // A video still playing reports to nobody once its service is gone.
    ~PlaceholderAds() override;
    PlaceholderAds(const PlaceholderAds&) = delete;
    PlaceholderAds& operator=(const PlaceholderAds&) = delete;

    // How long the stand-in video runs, in real seconds.
    float videoSeconds = 5.0f;

    bool IsInitialized() const override { return initialized_; }
    void Load(const std::string& adUnitId) override;
    void Show(const std::string& adUnitId) override;
    bool showing() const { return showing_; }

protected:
    void DoInitialize(const std::string& gameId, bool testMode) override;

private:
    void ShowFailed(const std::string& adUnitId, AdsError error, const std::string& message);

    bool initialized_ = false;
    bool showing_ = false;
    std::set<std::string> loaded_;
    ComponentRef<PlaceholderVideo> video_;
};

}  // namespace ocels
