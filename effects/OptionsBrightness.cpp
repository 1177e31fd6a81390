#include "effects/OptionsBrightness.h"

#include "engine/core/Widgets.h"
#include "engine/render/Shader.h"
#include "rules/GlobalState.h"

namespace ocels {

void OptionsBrightness::Start() {
    // The cache reads the stored option the first time (0.5 when there is none).
    const float value = GlobalState::Brightness();
    Shader::SetGlobalFloat("_ShaderBrightness", value);
    // Showing the option is not choosing it: the slider moves without calling back.
    if (slider) slider->SetValueWithoutNotify(value);
}

void OptionsBrightness::SetBrightness(float value) {
    Shader::SetGlobalFloat("_ShaderBrightness", value);
    GlobalState::SetBrightness(value);
}

}  // namespace ocels
