#pragma once
// The bag-sight potion: a second camera, following the player's, draws every money bag's
// glow through the walls while it lasts. The glows live on a layer of their own that no
// other camera draws. In the pixel mode the pixel settings point it at the small picture.
#include "effects/PotionEffect.h"

namespace ocels {

class GameObject;

class MoneyBagsVisionEffect : public PotionEffect {
    OCELS_COMPONENT(MoneyBagsVisionEffect)
public:
    // The layer of the bags' glows (the doors' triggers have 17).
    static constexpr int kGlowLayer = 18;
    // The glows' layer, named on first use.
    static int GlowLayer();

    GameObject* moneyBagsCamera = nullptr;  // set in the scene; inactive until the potion

    Task StartEffect() override;
    Task EndEffect() override;
    GameObject* GetEffectCamera() const { return moneyBagsCamera; }

protected:
    void Start() override;

private:
    Task Show(bool on);
};

}  // namespace ocels
