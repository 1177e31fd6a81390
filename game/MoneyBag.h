#pragma once
// A money bag the player picks up by tapping it. Collected bags go for good, except in the
// Endless mode, where a bag hides and comes back once the player is on another floor. In
// the Halloween mode the bag shows as treats.
#include "props/Interactable.h"

namespace ocels {

class Collider;
class GameObject;
class MeshRenderer;

class MoneyBag : public Interactable {
    OCELS_COMPONENT(MoneyBag)
public:
    // How long a hidden bag waits before it looks again whether the player left its floor.
    static constexpr float kCooldownCheck = 60.0f;

    // Set in the scene.
    MeshRenderer* potionEffectRenderer = nullptr;  // drawn by the bag-vision potion; may be absent
    MeshRenderer* meshRenderer = nullptr;          // the bag itself
    GameObject* treats = nullptr;                  // shown instead of the bag at Halloween; may be absent
    Collider* bagCollider = nullptr;               // looked up at start
    int moneyBagId = 0;

    // Picks the bag up, or says the player already has enough.
    void Clicked() override;
    bool AnswersMousePress() const override { return true; }
    // Hides the bag until the player is on another floor, then shows it again.
    Task Cooldown();
    // Whether a collected bag is hidden and waiting to come back.
    bool coolingDown() const { return coolingDown_; }

protected:
    void Start() override;

private:
    void SetShown(bool shown);
    bool coolingDown_ = false;
};

}  // namespace ocels
