#include "economy/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "rules/Utils.h"

#include <cmath>
#include <string>

namespace ocels {

namespace {
// Rounds halves to the even neighbour, as the count-up has always done.
int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

void show(Text* label, int value) {
    if (label) label->text = std::to_string(value);
}

Task CountUp(Text* label, int amount, int steps) {
    for (int i = 0; i <= steps; ++i) {
        show(label, ProgressBar::StepValue(amount, i, steps));
        co_await Utils::GetDelay(0.05f);
    }
}
}  // namespace

int ProgressBar::Steps(int amount) { return roundHalfEven(std::sqrt(static_cast<double>(amount) + 1.0)) + 5; }

int ProgressBar::StepValue(int amount, int i, int steps) {
    return roundHalfEven(static_cast<double>(amount) * i / steps);
}

void ProgressBar::UpdateProgressBar(int amount, int balance, bool showLabel) {
    coins = amount;
    coinsAvailable = balance;
    if (progressBarLabel) {
        progressBarLabel->text = "0";
        progressBarLabel->gameObject().SetActive(showLabel);
    }
    StartCoroutine(CountUp(progressBarLabel, amount, Steps(amount)));
}

}  // namespace ocels
