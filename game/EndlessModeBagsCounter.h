#pragma once
// The Endless mode's bag counter on the HUD ("Bags 7"). Outside the Endless mode it
// switches its object off at start.
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class Text;

class EndlessModeBagsCounter : public Component {
    OCELS_COMPONENT(EndlessModeBagsCounter)
public:
    Text* counterLabel = nullptr;  // the text widget on the same object
    int bagsFound = 0;

    // Counts one bag (observer of MONEY_BAG_FOUND).
    void BagFound();
    // Writes the count into the label.
    void UpdateCounterLabel();

protected:
    void Start() override;

private:
    std::string builder_;  // reused for every label
};

}  // namespace ocels
