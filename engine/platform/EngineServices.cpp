#include "engine/platform/EngineServices.h"

#include "engine/audio/Microphone.h"
#include "engine/core/Clock.h"
#include "engine/platform/AdsService.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/NetworkService.h"
#include "engine/platform/SnapshotService.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecurePrefs.h"

namespace ocels {

void EngineServices::Install(const EngineServices& services) {
    PlayerPrefs::SetBackend(services.plainPrefs);
    SecurePrefs::SetBackend(services.securePrefs);
    AnalyticsService::SetCurrent(services.analytics);
    AdsService::SetCurrent(services.ads);
    NetworkService::SetCurrent(services.network);
    MicrophoneService::SetCurrent(services.microphone);
    SnapshotService::SetCurrent(services.snapshots);
    Clock::SetFixed(services.fixedClock);
}

EngineServices EngineServices::Installed() {
    EngineServices s;
    s.plainPrefs = PlayerPrefs::installed();
    s.securePrefs = SecurePrefs::installed();
    s.analytics = AnalyticsService::installed();
    s.ads = AdsService::installed();
    s.network = NetworkService::installed();
    s.microphone = MicrophoneService::installed();
    s.snapshots = SnapshotService::installed();
    s.fixedClock = Clock::fixed();
    return s;
}

}  // namespace ocels
