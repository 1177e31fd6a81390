#pragma once
// A clock of the school that shows what is on and how long is left: "Lesson: 42" or
// "Break: 17", brought up to date once a second and started over at every lesson and break.
#include "engine/core/Component.h"

namespace ocels {

class Text;

class LessonBreakTimer : public Component {
    OCELS_COMPONENT(LessonBreakTimer)
public:
    Text* label = nullptr;  // set in the scene; the one on its own object when not set
    TaskHandle timerCo;

protected:
    void Start() override;

private:
    void Restart();
    Task Count();
};

}  // namespace ocels
