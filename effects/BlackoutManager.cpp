#include "effects/BlackoutManager.h"

#include "effects/BlackoutHandler.h"
#include "engine/render/Shader.h"
#include "rules/DesktopSettings.h"

#include <algorithm>

namespace ocels {

namespace {
bool Softened() { return DesktopSettings::Flag("reducedFlicker"); }
}  // namespace

void BlackoutManager::Start() {
    blackoutHandlers = scene().FindObjectsOfType<BlackoutHandler>();
    Shader::SetGlobalFloat("_LightLevel", 1.0f);
    On();
}

void BlackoutManager::SwitchHandlers(bool on) {
    handlersOn_ = on;
    for (BlackoutHandler* h : blackoutHandlers) on ? h->On() : h->Off();
}

void BlackoutManager::On() {
    lightsOn_ = true;
    SwitchHandlers(true);
}

void BlackoutManager::Off() {
    lightsOn_ = false;
    if (!Softened()) SwitchHandlers(false);
}

void BlackoutManager::Update() {
    const bool soft = Softened();
    // The option turned on in the dark: the lights come back and the dimming takes over.
    if (soft && !handlersOn_) SwitchHandlers(true);
    const float target = !soft || lightsOn_ ? 1.0f : kSoftDark;
    const float next = soft ? std::clamp(target, level_ - kMaxLightStep, level_ + kMaxLightStep) : 1.0f;
    if (next == level_) return;
    level_ = next;
    Shader::SetGlobalFloat("_LightLevel", level_);
}

}  // namespace ocels
