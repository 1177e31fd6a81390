#pragma once
// The school's clock: lessons and breaks take turns for the whole game (LESSON_STARTED,
// BREAK_STARTED), counted down a second at a time. The doors shut for lessons and stand
// open for breaks. Only in the scene "School"; anywhere else it stays silent.
#include "rules/CustomSingleton.h"

namespace ocels {

class LessonBreakManager : public CustomSingleton<LessonBreakManager> {
    OCELS_COMPONENT(LessonBreakManager)
public:
    static constexpr const char* kSchoolScene = "School";
    static constexpr float kStartDelay = 0.5f;

    // Set in the scene.
    int LessonTime = 90;  // seconds
    int BreakTime = 90;
    bool startWithLesson = true;

    bool lessonInProgress = false;
    int timeLeft = 0;

    bool LessonInProgress() const { return lessonInProgress; }
    int TimeLeft() const { return timeLeft; }

protected:
    void Start() override;

private:
    Task Run();
};

}  // namespace ocels
