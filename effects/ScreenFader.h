#pragma once
// Covers every camera's picture with a colour and uncovers it again: at the start of a
// level, at a kill, at a revive, on the way out. Whoever wants the picture covered or
// visible only sets `fadeIn`; the fader notices the change in its next frame.
//
//   ScreenFader::Instance().fadeIn = false;   // fade to black
#include "effects/ScreenFadeControl.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Material.h"
#include "rules/CustomSingleton.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace ocels {

class ScreenFader : public CustomSingleton<ScreenFader> {
    OCELS_COMPONENT(ScreenFader)
public:
    bool fadeIn = true;                       // wanted: true = picture visible, false = covered
    float fadeTime = 2.0f;                    // seconds of fade steps per fade
    glm::vec4 fadeColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<Material> fadeMaterial;   // made at creation when the scene gives none
    bool faded = false;                       // the picture is covered
    bool lastFadeIn = false;                  // the last wanted state acted on
    std::vector<ComponentRef<ScreenFadeControl>> fadeControls;  // the covers of the current fade
    bool fixedDelta = true;                   // a fade step is the fixed time step, else the frame time

    // Covers the picture at once (the fade material turns opaque).
    void FadeOutFast();

protected:
    void Awake() override;
    void Update() override;

private:
    Task Fade();
    Task FadeInTask();
    Task FadeOutTask();
    // Moves the coverage towards covered or uncovered, one step at the end of each frame.
    Task Ramp(bool cover);
    float Step() const;
    void SetAlpha(float alpha);
    void DisableControls();
};

}  // namespace ocels
