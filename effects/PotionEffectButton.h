#pragma once
// The running potion's sign on the screen: a round backing with the countdown and the
// icon of the effect (drunk, bags, limited sight, cloak). The speed and extra-ocels
// potions have no icon; the sprint button shows the speed potion's time itself.
#include "engine/core/Component.h"

namespace ocels {

class GameObject;
class Image;
class Text;

class PotionEffectButton : public Component {
    OCELS_COMPONENT(PotionEffectButton)
public:
    // Set in the scene.
    GameObject* drunk = nullptr;
    GameObject* moneyBags = nullptr;
    GameObject* limitedVision = nullptr;
    GameObject* cloak = nullptr;
    Image* circle = nullptr;
    Text* counter = nullptr;

protected:
    void Awake() override;

private:
    void Show(GameObject* icon, bool on);
};

}  // namespace ocels
