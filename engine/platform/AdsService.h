#pragma once
// The advertising service: started once with a game identifier, it loads ad units and
// shows them, and reports every result to one listener. A shown rewarded video ends
// completed (watched to the end) or skipped; a show that could not happen fails.
//
// The application uses the local PlaceholderAds (a short full-screen stand-in video);
// tests install FakeAds. With nothing installed the placeholder serves.
#include <string>

namespace ocels {

enum class AdsError { NotInitialized, NotReady, AlreadyShowing, InvalidArgument, Internal };
// Why a video ended: watched to the end, or closed before.
enum class AdsShowResult { Completed, Skipped };

// The error's name for logs ("NotReady").
const char* ToString(AdsError error);
const char* ToString(AdsShowResult result);

// What the service reports. Every hook does nothing unless overridden.
class AdsListener {
public:
    virtual ~AdsListener() = default;
    virtual void OnInitializationComplete() {}
    virtual void OnInitializationFailed(AdsError /*error*/, const std::string& /*message*/) {}
    virtual void OnAdLoaded(const std::string& /*adUnitId*/) {}
    virtual void OnAdLoadFailed(const std::string& /*adUnitId*/, AdsError /*error*/, const std::string& /*message*/) {}
    virtual void OnShowStarted(const std::string& /*adUnitId*/) {}
    virtual void OnShowClicked(const std::string& /*adUnitId*/) {}
    virtual void OnShowFailed(const std::string& /*adUnitId*/, AdsError /*error*/, const std::string& /*message*/) {}
    virtual void OnShowCompleted(const std::string& /*adUnitId*/, AdsShowResult /*result*/) {}
};

class AdsService {
public:
    virtual ~AdsService() = default;

    // Starts the service; `listener` hears the result and every later load and show
    // (a later Initialize hands the reports to its own listener).
    void Initialize(const std::string& gameId, bool testMode, AdsListener* listener) {
        listener_ = listener;
        DoInitialize(gameId, testMode);
    }
    // Nothing more is reported to `listener` (its owner is going away).
    void RemoveListener(const AdsListener* listener) {
        if (listener_ == listener) listener_ = nullptr;
    }
    virtual bool IsInitialized() const = 0;
    // Fetches a unit so that it can be shown; reports loaded or failed.
    virtual void Load(const std::string& adUnitId) = 0;
    // Shows a loaded unit; reports started, then completed or skipped, or failed.
    virtual void Show(const std::string& adUnitId) = 0;

    // The installed service, or the local placeholder when none is installed.
    static AdsService& Current();
    // Installs `service` (not owned); null goes back to the placeholder.
    static void SetCurrent(AdsService* service);
    static AdsService* installed();

protected:
    virtual void DoInitialize(const std::string& gameId, bool testMode) = 0;
    // Who hears the reports now, or null.
    AdsListener* listener() const { return listener_; }

private:
    AdsListener* listener_ = nullptr;
};

}  // namespace ocels
