#include "engine/core/Tween.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace ocels {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InOutSine: return -(std::cos(3.14159265f * t) - 1) / 2;
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

namespace Tween {

// The shared stepping loop: progress from 0 to 1 over `duration`, one step per frame.
static Task Drive(float duration, Ease ease, std::function<void(float)> step, std::function<void()> onComplete) {
    if (duration <= 0) {
        step(1.0f);
    } else {
        float elapsed = 0;
        // The slack keeps a 1 s tween stepped at 1/60 s from running a 61st frame on rounding.
        while (elapsed + 1e-5f < duration) {
            co_await NextFrame();
            elapsed += Time::deltaTime();
            step(elapsed + 1e-5f >= duration ? 1.0f : Evaluate(ease, elapsed / duration));
        }
    }
    if (onComplete) onComplete();
}

Task Float(float from, float to, float duration, Ease ease, std::function<void(float)> onStep,
           std::function<void()> onComplete) {
    return Drive(duration, ease, [=](float k) { onStep(k >= 1.0f ? to : from + (to - from) * k); },
                 std::move(onComplete));
}

Task Move(Transform& target, glm::vec3 to, float duration, Ease ease, std::function<void()> onComplete) {
    glm::vec3 from = target.position();
    Transform* t = &target;
    return Drive(duration, ease, [=](float k) { t->SetPosition(k >= 1.0f ? to : glm::mix(from, to, k)); },
                 std::move(onComplete));
}

Task RotateLocal(Transform& target, glm::quat to, float duration, Ease ease, std::function<void()> onComplete) {
    glm::quat from = target.localRotation;
    Transform* t = &target;
    return Drive(duration, ease, [=](float k) { t->localRotation = k >= 1.0f ? to : glm::slerp(from, to, k); },
                 std::move(onComplete));
}

}  // namespace Tween
}  // namespace ocels
