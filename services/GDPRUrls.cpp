#include "services/GDPRUrls.h"

#include "engine/core/Widgets.h"
#include "storage/PlayerPrefz.h"
#include "storage/StoredKeys.h"

namespace ocels {

void GDPRUrls::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (limitAdTracking) limitAdTracking->SetIsOnWithoutNotify(!PlayerPrefz::GetBool(StoredKeys::GDPRConsentAppodeal, false));
}

void GDPRUrls::LimitDataTracking(bool isLimited) { PlayerPrefz::SetBool(StoredKeys::GDPRConsentAppodeal, !isLimited); }

}  // namespace ocels
