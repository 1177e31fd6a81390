#include "props/LessonBreakTimer.h"

#include "engine/core/Widgets.h"
#include "props/LessonBreakManager.h"
#include "rules/Messages.h"
#include "rules/Utils.h"

#include <string>

namespace ocels {

void LessonBreakTimer::Start() {
    if (!label) label = GetComponent<Text>();
    Observe(Messages::LESSON_STARTED, [this] { Restart(); });
    Observe(Messages::BREAK_STARTED, [this] { Restart(); });
}

void LessonBreakTimer::Restart() {
    StopCoroutine(timerCo);
    timerCo = StartCoroutine(Count());
}

Task LessonBreakTimer::Count() {
    while (true) {
        const LessonBreakManager& clock = LessonBreakManager::Instance();
        if (label)
            label->text = std::string(clock.LessonInProgress() ? "Lesson: " : "Break: ") + std::to_string(clock.TimeLeft());
        co_await Utils::GetDelay(1.0f);
    }
}

}  // namespace ocels
