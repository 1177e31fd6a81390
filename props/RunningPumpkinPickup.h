#pragma once
// Catching a running pumpkin while it sits: the game's coin multiplier goes up, to x2 and
// then x3 for each pumpkin; from the third catch on nothing changes.
#include "props/Interactable.h"

namespace ocels {

class RunningPumpkinPickup : public Interactable {
    OCELS_COMPONENT(RunningPumpkinPickup)
public:
    static constexpr int kMaxPickups = 3;

    int multiplier = 1;
    int num = 0;  // catches so far

    void Clicked() override;
    bool AnswersMousePress() const override { return true; }
};

}  // namespace ocels
