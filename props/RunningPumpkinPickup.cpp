#include "props/RunningPumpkinPickup.h"

#include "engine/core/Localization.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void RunningPumpkinPickup::Clicked() {
    ++num;
    if (num < kMaxPickups) {
        ++multiplier;
        MessageBus::Post(Messages::FEEDBACK_LABEL, Localization::Get("WinCoinMultiplier") + ": x" + std::to_string(multiplier));
        MessageBus::Post(Messages::PUMPKIN_PICKED_UP);
        GlobalState::coinMultiplier = multiplier;
    }
    InteractionEnd();
}

}  // namespace ocels
