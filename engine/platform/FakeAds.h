#pragma once
// An advertising service that answers as a test asks; a test installs it with
// ScopedEngineServices. Starting and loading answer at once (successfully
// unless told otherwise); a show waits for FinishShow or FailShow, unless
// `answerShowsWith` says how every show ends. Like a phone's service, a unit must be
// loaded before it can be shown and is used up by the show.
#include "engine/platform/AdsService.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ocels {

class FakeAds final : public AdsService {
public:
    FakeAds() = default;
    FakeAds(const FakeAds&) = delete;
    FakeAds& operator=(const FakeAds&) = delete;

    // How the next calls end.
    bool initializeSucceeds = true;
    bool loadSucceeds = true;
    std::optional<AdsShowResult> answerShowsWith;

    // What was asked.
    std::vector<std::string> gameIds;    // one per Initialize
    bool testMode = false;               // the last Initialize's
    std::vector<std::string> loads;      // every Load, in order
    std::vector<std::string> shows;      // every Show, in order
    std::optional<std::string> pending;  // the unit whose show waits for an answer

    bool IsInitialized() const override { return initialized_; }
    void Load(const std::string& adUnitId) override;
    void Show(const std::string& adUnitId) override;
    bool IsLoaded(const std::string& adUnitId) const { return loaded_.count(adUnitId) > 0; }

    // Ends the waiting show; false when none waits.
    bool FinishShow(AdsShowResult result);
    bool FailShow(AdsError error = AdsError::Internal, const std::string& message = "failed by the test");
    // Reports a click on the waiting video.
    void Click();

protected:
    void DoInitialize(const std::string& gameId, bool testMode) override;

private:
    bool initialized_ = false;
    std::set<std::string> loaded_;
};

}  // namespace ocels
