#include "effects/ReplacementShader.h"

#include "engine/render/Camera.h"
#include "engine/render/Shader.h"

namespace ocels {

void ReplacementShader::OnEnable() {
    if (bright) {
        Shader::SetGlobalFloat("_Brightness", brightness);
        Shader::SetGlobalFloat("_Bright", 1.0f);
    } else {
        Shader::SetGlobalFloat("_Bright", 0.0f);
    }
    if (replacementShader.empty()) return;
    if (Camera* camera = GetComponent<Camera>()) camera->SetReplacementShader(replacementShader, "RenderType");
}

}  // namespace ocels
