#pragma once
// The coin count-up of the results and game-over screens.
#include "rules/CustomSingleton.h"

namespace ocels {

class Text;

class ProgressBar : public CustomSingleton<ProgressBar> {
    OCELS_COMPONENT(ProgressBar)
public:
    Text* progressBarLabel = nullptr;
    int coins = 0;           // the amount to count up to
    int coinsAvailable = 0;  // the balance after the addition

    // Counts the label up from 0 to `amount` in round(sqrt(amount + 1)) + 5 steps, 0.05 s apart.
    // A second call runs beside one still counting; the last to write wins.
    void UpdateProgressBar(int amount, int balance, bool showLabel);

    // The number of steps for an amount (both ends included there are steps + 1 updates).
    static int Steps(int amount);
    // The label value of step `i` of `steps`.
    static int StepValue(int amount, int i, int steps);
};

}  // namespace ocels
