#include "game/EndlessModeBagsCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Widgets.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void EndlessModeBagsCounter::Start() {
    if (GlobalState::mode != Mode::ENDLESS) {
        gameObject().SetActive(false);
        return;
    }
    counterLabel = GetComponent<Text>();
    Observe(Messages::MONEY_BAG_FOUND, [this] { BagFound(); });
    UpdateCounterLabel();
}

void EndlessModeBagsCounter::BagFound() {
    ++bagsFound;
    UpdateCounterLabel();
}

void EndlessModeBagsCounter::UpdateCounterLabel() {
    builder_.clear();
    builder_.append(Localization::Get("CollectedBags")).append(" ").append(std::to_string(bagsFound));
    if (counterLabel) counterLabel->text = builder_;
}

}  // namespace ocels
