#include "game/Countdown.h"

#include "engine/core/Widgets.h"
#include "rules/Messages.h"
#include "rules/Utils.h"

namespace ocels {

void Countdown::Awake() {
    Observe<int>(Messages::COUNTDOWN, [this](int seconds) { StartCountdown(seconds); });
}

void Countdown::Start() { Show(""); }

void Countdown::Show(const std::string& value) {
    if (text) text->text = value;
}

void Countdown::StartCountdown(int i) {
    t = i;
    if (IsRunning(countdownCoroutine)) {
        StopCoroutine(countdownCoroutine);
        Show("");
    }
    if (i != 0) countdownCoroutine = StartCoroutine(Run());
}

Task Countdown::Run() {
    while (true) {
        if (t <= 0) {
            Show("");
            MessageBus::Post(Messages::COUNTDOWN_FINISHED);
            co_return;
        }
        --t;
        sb.assign(t < 10 ? "0:0" : "0:");
        sb += std::to_string(t);
        Show(sb);
        co_await Utils::GetDelay(1.0f);
    }
}

}  // namespace ocels
