/*
 * Sets up the potions of a level and runs their effects. Start draws which kind is green before
 * the legend and the bottles are coloured, since both read greenKind_ and have to agree. From then
 * on a POTION_CONSUMED post starts Activate, which ends the running effect, picks the next through
 * Follower and posts its duration as COUNTDOWN; COUNTDOWN_FINISHED ends the effect. currentEffect
 * is the state these tasks share, and null means that none is running.
 */
#include "props/PotionEffectManager.h"

#include "effects/PotionEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "props/Potion.h"
#include "rules/Messages.h"

#include <algorithm>

namespace ocels {

namespace {

void Tint(GameObject& o, const std::shared_ptr<Material>& look) {
    if (!look) return;
    if (auto* r = o.GetComponent<MeshRenderer>()) r->SetSharedMaterial(look);
}

}  // namespace

void PotionEffectManager::Start() {
    basicEffectsCount = static_cast<int>(basicEffects.size());
    // One entry for each ordered pair of running and new kind, so two kinds need four.
    const size_t pairs = static_cast<size_t>(basicEffectsCount) * static_cast<size_t>(basicEffectsCount);
    if (compoundEffects.size() != pairs)
        Log::Warn("PotionEffectManager: " + std::to_string(compoundEffects.size()) + " compound effects for " +
                  std::to_string(basicEffectsCount) + " kinds (it needs " + std::to_string(pairs) +
                  "); a pair without one starts its second kind's own effect");
    // The upper bound is left out, so this gives 0 or 1.
    greenKind_ = Random::Range(0, 2);
    SetOutLegend();
    ThinOut();
    DrawKinds();
    Observe(Messages::COUNTDOWN_FINISHED, [this] { msg_PotionExpired(); });
    Observe<int>(Messages::POTION_CONSUMED, [this](int id) { msg_ActivatePotion(id); });
}

void PotionEffectManager::SetOutLegend() {
    // The i-th sign of each kind hangs side by side; each shows its kind's colour.
    const auto zero = scene().FindGameObjectsWithTag("Potion0");
    const auto one = scene().FindGameObjectsWithTag("Potion1");
    for (size_t i = 0; i < zero.size(); ++i) {
        Tint(*zero[i], greenKind_ == 1 ? redIcon : greenIcon);
        if (i < one.size()) Tint(*one[i], greenKind_ == 1 ? greenIcon : redIcon);
    }
}

void PotionEffectManager::ThinOut() {
    std::vector<GameObject*> bottles = scene().FindGameObjectsWithTag(Potion::kTag);
    const int surplus = static_cast<int>(bottles.size()) - kMostPotions;
    // Each pass swaps a random bottle from those not yet picked into place i and hides it, so none
    // is picked twice. With 2 too many, places 0 and 1 end up hidden; with none too many the loop
    // doesn't run.
    for (int i = 0; i < surplus; ++i) {
        // One of the bottles still standing, at random.
        const int pick = Random::Range(i, static_cast<int>(bottles.size()));
        std::swap(bottles[static_cast<size_t>(i)], bottles[static_cast<size_t>(pick)]);
        bottles[static_cast<size_t>(i)]->SetActive(false);
    }
}

void PotionEffectManager::DrawKinds() {
    for (GameObject* bottle : scene().FindGameObjectsWithTag(Potion::kTag)) {
        auto* potion = bottle->GetComponent<Potion>();
        if (!potion) continue;
        potion->id = Random::Range(0, 2);
        Tint(*bottle, potion->id == greenKind_ ? greenBottle : redBottle);
    }
}

void PotionEffectManager::msg_ActivatePotion(int potionId) { StartCoroutine(Activate(potionId)); }

void PotionEffectManager::msg_PotionExpired() {
    // Started before the pointer is cleared, since the effect is reached through it.
    if (currentEffect) StartCoroutine(currentEffect->EndEffect());
    currentEffect = nullptr;
}

PotionEffect* PotionEffectManager::Follower(PotionEffect* running, int p) const {
    auto basic = [&](int kind) {
        return kind >= 0 && kind < static_cast<int>(basicEffects.size()) ? basicEffects[static_cast<size_t>(kind)] : nullptr;
    };
    if (!running) return basic(p);
    const auto a = std::find(basicEffects.begin(), basicEffects.end(), running);
    if (a == basicEffects.end()) return basic(p);  // a compound ends in the new kind's own effect
    // Rows stand for the running effect, columns for the new kind. With two kinds, kind 1 running
    // and a drink of kind 0 give 0 + 1 * 2 = slot 2; the other way round gives slot 1.
    const size_t slot = static_cast<size_t>(p) + static_cast<size_t>(a - basicEffects.begin()) * basicEffects.size();
    if (p < 0 || p >= static_cast<int>(basicEffects.size()) || slot >= compoundEffects.size() || !compoundEffects[slot])
        return basic(p);
    return compoundEffects[slot];
}

Task PotionEffectManager::Activate(int p) {
    PotionEffect* running = currentEffect;
    if (running) co_await running->EndEffect();
    // A drink during the end of the one before sees the same running effect; both
    // tasks end it and choose, and the later choice stands.
    PotionEffect* next = Follower(running, p);
    // Set before StartEffect is awaited, so an expiry or another drink in the meantime ends this
    // effect. A null also clears the one just ended.
    currentEffect = next;
    if (!next) {
        Log::Warn("PotionEffectManager: no effect for a potion of kind " + std::to_string(p));
        co_return;
    }
    MessageBus::Post(Messages::COUNTDOWN, next->GetDuration());
    co_await next->StartEffect();
}

}  // namespace ocels
