#pragma once
// Shows the latest toast (an unlocked achievement, a saved screenshot) over the screen for
// a few seconds of real time, so it is seen also while the game is paused.
#include "engine/core/Component.h"

#include <cstddef>

namespace ocels {

class GameObject;
class Text;

class ToastLabel : public Component {
    OCELS_COMPONENT(ToastLabel)
public:
    static constexpr float kShownFor = 3.0f;
    // Set in the scene: the text, and the object shown while a toast is up.
    Text* label = nullptr;
    GameObject* strip = nullptr;
    // While set, toasts wait (a picture of the screen is being taken); they show after.
    bool paused = false;

protected:
    void Awake() override;
    void Update() override;

private:
    std::size_t seen_ = 0;
    double hideAt_ = 0;
};

}  // namespace ocels
