#include "effects/LimitedVisionEffect.h"

#include "engine/core/Tween.h"
#include "engine/render/Shader.h"
#include "rules/Messages.h"

namespace ocels {

void LimitedVisionEffect::Start() {
    // The level's falloff settings have written theirs by now (they do it at creation).
    currentFallOffValue = Shader::GetGlobalFloat(kFalloffFactor, currentFallOffValue);
}

Task LimitedVisionEffect::StartEffect() { return Fade(currentFallOffValue, limitedFallOffValue, true); }

Task LimitedVisionEffect::EndEffect() { return Fade(limitedFallOffValue, currentFallOffValue, false); }

Task LimitedVisionEffect::Fade(float from, float to, bool on) {
    // The fade runs on its own while the manager waits out the same time.
    StartCoroutine(Tween::Float(from, to, kFadeTime, Ease::Linear,
                                [](float v) { Shader::SetGlobalFloat(kFalloffFactor, v); }));
    MessageBus::Post(Messages::LIMITED_VISION_EFFECT, on);
    co_await Wait(kFadeTime);
}

}  // namespace ocels
