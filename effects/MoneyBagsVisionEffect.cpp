#include "effects/MoneyBagsVisionEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "rules/Messages.h"

namespace ocels {

int MoneyBagsVisionEffect::GlowLayer() {
    static const int layer = [] {
        Layers::SetLayerName(kGlowLayer, "BagsVision");
        return kGlowLayer;
    }();
    return layer;
}

void MoneyBagsVisionEffect::Start() {
    if (!moneyBagsCamera) return;
    Camera* own = moneyBagsCamera->GetComponent<Camera>();
    // Only the bag-sight camera draws the glows; every other view (the player's, the
    // monsters', the kill overlay) leaves them out.
    const uint32_t glow = 1u << GlowLayer();
    for (Camera* camera : scene().FindObjectsOfType<Camera>(true))
        if (camera != own) camera->cullingMask &= ~glow;
}

Task MoneyBagsVisionEffect::StartEffect() { return Show(true); }

Task MoneyBagsVisionEffect::EndEffect() { return Show(false); }

Task MoneyBagsVisionEffect::Show(bool on) {
    if (moneyBagsCamera) moneyBagsCamera->SetActive(on);
    MessageBus::Post(Messages::BAGS_VISION_EFFECT, on);
    co_await NextFrame();
}

}  // namespace ocels
