#include "props/LessonBreakManager.h"

#include "rules/Messages.h"
#include "rules/Utils.h"

namespace ocels {

void LessonBreakManager::Start() {
    if (scene().name() != kSchoolScene) return;
    StartCoroutine(Run());
}

Task LessonBreakManager::Run() {
    co_await Utils::GetDelay(kStartDelay);
    lessonInProgress = startWithLesson;
    timeLeft = startWithLesson ? LessonTime : BreakTime;
    MessageBus::Post(startWithLesson ? Messages::LESSON_STARTED : Messages::BREAK_STARTED);
    while (true) {
        // A clock set to 0 s would flip every second rather than spin here.
        if (timeLeft <= 0) {
            lessonInProgress = !lessonInProgress;
            timeLeft = lessonInProgress ? LessonTime : BreakTime;
            MessageBus::Post(lessonInProgress ? Messages::LESSON_STARTED : Messages::BREAK_STARTED);
        }
        --timeLeft;
        co_await Utils::GetDelay(1.0f);
    }
}

}  // namespace ocels
