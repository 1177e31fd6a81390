#include "services/ToastLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "engine/platform/Toast.h"

namespace ocels {

void ToastLabel::Awake() {
    // Toasts from before this scene was built (a previous screen's) are not shown again.
    seen_ = Toast::Shown().size();
}

void ToastLabel::Update() {
    const auto& shown = Toast::Shown();
    if (seen_ > shown.size()) seen_ = 0;  // the list was cleared
    if (!label || !strip) return;
    if (paused) {
        strip->SetActive(false);
        return;
    }
    if (shown.size() > seen_) {
        seen_ = shown.size();
        label->text = shown.back();
        strip->SetActive(true);
        hideAt_ = Time::realtimeAsDouble() + kShownFor;
    } else if (strip->activeSelf() && Time::realtimeAsDouble() >= hideAt_) {
        strip->SetActive(false);
    }
}

}  // namespace ocels
