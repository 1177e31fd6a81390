#include "effects/FalloffSettings.h"

#include "engine/render/Camera.h"
#include "engine/render/Shader.h"

namespace ocels {

void FalloffSettings::Awake() {
    Shader::SetGlobalFloat("_FalloffFactor", falloffFactor);
    Shader::SetGlobalColor("_FalloffColor", falloffColor);
    Shader::SetGlobalFloat("_DesaturationLevel", desaturationLevel);
    // Beyond the geometry the picture shows the falloff colour too, so the far end of a
    // corridor and the void behind it look the same.
    if (Camera* main = Camera::main()) main->backgroundColor = falloffColor;
    Shader::DisableKeyword("TURN_OFF_FALLOFF");
    Shader::DisableKeyword("TURN_OFF_LIGHTMAP");
}

}  // namespace ocels
