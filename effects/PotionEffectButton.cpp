#include "effects/PotionEffectButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "rules/Messages.h"

namespace ocels {

void PotionEffectButton::Awake() {
    Observe<bool>(Messages::DRUNK_EFFECT, [this](bool on) { Show(drunk, on); });
    Observe<bool>(Messages::BAGS_VISION_EFFECT, [this](bool on) { Show(moneyBags, on); });
    Observe<bool>(Messages::LIMITED_VISION_EFFECT, [this](bool on) { Show(limitedVision, on); });
    Observe<bool>(Messages::CLOAK_EFFECT, [this](bool on) { Show(cloak, on); });
}

void PotionEffectButton::Show(GameObject* icon, bool on) {
    // Switched as components: the countdown that writes the counter lives on its object.
    if (circle) circle->SetEnabled(on);
    if (counter) counter->SetEnabled(on);
    if (icon) icon->SetActive(on);
}

}  // namespace ocels
