#include "game/OcelsCounterLabel.h"

#include "engine/core/Widgets.h"
#include "game/OcelsManager.h"
#include "rules/Messages.h"

#include <string>

namespace ocels {

void OcelsCounterLabel::Awake() {
    Observe(Messages::UPDATE_OCELS_COUNTER, [this] { UpdateOcels(); });
    Observe(Messages::MEAT_COLLECTED, [this] { ChangeMeat(1); });
    Observe(Messages::MEAT_LEFT, [this] { ChangeMeat(-1); });
}

void OcelsCounterLabel::UpdateOcels() {
    const int available = OcelsManager::Instance().GetAvailableOcels();
    if (labelOcels) labelOcels->text = std::to_string(available);
    const bool invite = available == 0;
    if (addMoreOcelsImage) addMoreOcelsImage->SetEnabled(invite);
    if (addMoreOcelsBackground) addMoreOcelsBackground->SetEnabled(invite);
}

void OcelsCounterLabel::ChangeMeat(int by) {
    meatCounter += by;
    if (labelMeat) labelMeat->text = std::to_string(meatCounter);
}

}  // namespace ocels
