#pragma once
// The services the game reaches through the engine's static facades, in one place:
// the plain and protected preference stores, analytics, ads, the network check, the
// microphone, the saved-game snapshots and the clock. The boot installs the real ones
// once; a test fixture replaces them once, for its lifetime, with ScopedEngineServices. A
// field left empty means the facade's own default (memory stores, dropped events, the
// placeholder ads, the interface check, no microphone, snapshots in the data folder, the
// system clock). Sound output is not here: the front end that opens the sound card owns
// it (Audio::SetBackend), and without one sounds are recorded.
#include <ctime>
#include <optional>

namespace ocels {

class AdsService;
class AnalyticsService;
class MicrophoneService;
class NetworkService;
class PrefsBackend;
class SnapshotService;

struct EngineServices {
    PrefsBackend* plainPrefs = nullptr;   // PlayerPrefs
    PrefsBackend* securePrefs = nullptr;  // SecurePrefs
    AnalyticsService* analytics = nullptr;
    AdsService* ads = nullptr;
    NetworkService* network = nullptr;
    std::optional<std::time_t> fixedClock;  // the moment Clock answers; empty: now
    MicrophoneService* microphone = nullptr;  // none: no microphone
    SnapshotService* snapshots = nullptr;     // none: the data folder's

    // Hands every service to its facade (none is owned).
    static void Install(const EngineServices& services);
    // What the facades hold now.
    static EngineServices Installed();

    // The same set with one service replaced: `Installed().With(&fakeAds)`.
    EngineServices With(AnalyticsService* s) const { return Set(&EngineServices::analytics, s); }
    EngineServices With(AdsService* s) const { return Set(&EngineServices::ads, s); }
    EngineServices With(NetworkService* s) const { return Set(&EngineServices::network, s); }
    EngineServices With(MicrophoneService* s) const { return Set(&EngineServices::microphone, s); }
    EngineServices With(SnapshotService* s) const { return Set(&EngineServices::snapshots, s); }

private:
    template <class T>
    EngineServices Set(T* EngineServices::*field, T* s) const {
        EngineServices copy = *this;
        copy.*field = s;
        return copy;
    }
};

// Installs a set of services for as long as it lives, then puts back what was there. The
// test doubles (FakeAnalytics, FakeAds, FakeNetwork) are installed this way.
class ScopedEngineServices {
public:
    explicit ScopedEngineServices(const EngineServices& services) : previous_(EngineServices::Installed()) {
        EngineServices::Install(services);
    }
    ~ScopedEngineServices() { EngineServices::Install(previous_); }
    ScopedEngineServices(const ScopedEngineServices&) = delete;
    ScopedEngineServices& operator=(const ScopedEngineServices&) = delete;

private:
    EngineServices previous_;
};

}  // namespace ocels
