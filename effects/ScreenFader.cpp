#include "effects/ScreenFader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace ocels {

void ScreenFader::Awake() {
    if (!fadeMaterial) {
        fadeMaterial = std::make_shared<Material>("Hidden/ScreenFade");
        fadeMaterial->name = "ScreenFade";
        fadeMaterial->renderQueue = RenderQueue::Overlay;
    }
    // Every level starts covered; its first frame sees fadeIn differ from lastFadeIn and
    // uncovers it.
    FadeOutFast();
}

void ScreenFader::FadeOutFast() {
    if (faded) return;
    SetAlpha(0.0f);
    SetAlpha(1.0f);
    faded = true;
}

void ScreenFader::Update() {
    if (fadeIn == lastFadeIn) return;
    lastFadeIn = fadeIn;
    StartCoroutine(Fade());
}

Task ScreenFader::Fade() {
    // Cameras that come up during the fade are not covered: the ones that draw now are.
    for (Camera* camera : Camera::AllCameras(scene()))
        fadeControls.emplace_back(&camera->gameObject().AddComponent<ScreenFadeControl>(fadeMaterial));
    if (fadeIn) {
        co_await FadeInTask();
        for (auto& control : fadeControls)
            if (ScreenFadeControl* c = control.get()) scene().Destroy(*c);
        fadeControls.clear();
    } else {
        // The covers stay: the picture is to remain covered after the fade.
        co_await FadeOutTask();
    }
}

Task ScreenFader::FadeInTask() {
    if (!faded) {
        DisableControls();
        co_return;
    }
    SetAlpha(fadeColor.w);
    co_await Ramp(false);
    faded = false;
    DisableControls();
}

Task ScreenFader::FadeOutTask() {
    if (faded) co_return;
    SetAlpha(0.0f);
    co_await Ramp(true);
    faded = true;
}

Task ScreenFader::Ramp(bool cover) {
    float elapsed = 0.0f;
    while (true) {
        // Drawn first, then stepped: the frame that starts a fade shows where it starts.
        co_await EndOfFrame();
        elapsed += Step();
        // A fade's steps are meant to add up to fadeTime exactly (100 x 0.02 = 2); the
        // slack keeps float rounding from adding one frame.
        const bool done = elapsed + 1e-5f >= fadeTime;
        const float t = done ? 1.0f : std::min(1.0f, elapsed / fadeTime);
        SetAlpha(cover ? t : 1.0f - t);
        if (done) co_return;
    }
}

float ScreenFader::Step() const { return fixedDelta ? Time::fixedDeltaTime() : Time::deltaTime(); }

void ScreenFader::SetAlpha(float alpha) {
    if (fadeMaterial) fadeMaterial->color = glm::vec4(glm::vec3(fadeColor), alpha);
}

void ScreenFader::DisableControls() {
    for (auto& control : fadeControls)
        if (ScreenFadeControl* c = control.get()) c->SetEnabled(false);
}

}  // namespace ocels
