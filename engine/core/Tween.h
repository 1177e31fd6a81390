#pragma once
// Value tweens: animate a number, a position or a rotation over game time with an
// easing, calling back each step. A tween is a timed task, so it belongs to the
// component that starts it and dies with it:
//   StartCoroutine(Tween::Float(60, 30, 1.0f, Ease::InOutQuad, [&](float v) { cam.fieldOfView = v; }));
#include "engine/core/Task.h"
#include "engine/core/Transform.h"

#include <functional>

namespace ocels {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, OutBack };

// Eases t in [0, 1] (clamped).
float Evaluate(Ease ease, float t);

namespace Tween {

// From `from` to `to` over `duration` seconds; `onStep` gets every value, the last exactly `to`.
Task Float(float from, float to, float duration, Ease ease, std::function<void(float)> onStep,
           std::function<void()> onComplete = {});
// Moves a transform's world position.
Task Move(Transform& target, glm::vec3 to, float duration, Ease ease = Ease::Linear,
          std::function<void()> onComplete = {});
// Turns a transform's local rotation (shortest way).
Task RotateLocal(Transform& target, glm::quat to, float duration, Ease ease = Ease::Linear,
                 std::function<void()> onComplete = {});

}  // namespace Tween
}  // namespace ocels
