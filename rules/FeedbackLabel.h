#pragma once
// The line of text that shows the short messages posted as FEEDBACK_LABEL ("KeyFound",
// "SafeLocked", ...) for three seconds of game time. A new message replaces the line and
// restarts the time.
#include "engine/core/Component.h"
#include "engine/core/Widgets.h"

#include <string>

namespace ocels {

class FeedbackLabel : public Component {
    OCELS_COMPONENT(FeedbackLabel)
public:
    static constexpr float kShowSeconds = 3.0f;

    Text* textField = nullptr;          // set in the scene
    GameObject* background = nullptr;   // set in the scene; shown behind the text
    bool isActive = false;
    float startTime = 0.0f;             // game time when the line was shown

    // Shows `text` now.
    void Show(const std::string& text);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace ocels
