#include "app/runner/BotMonsterSense.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "engine/nav/NavMeshTypes.h"
#include "engine/physics/Collider.h"
#include "game/MeatButton.h"
#include "monsters/CharlieManager.h"
#include "monsters/DogManager.h"
#include "monsters/RunningPumpkinFSM.h"
#include "props/Meat.h"
#include "props/MeatManager.h"
#include "props/RunningPumpkinPickup.h"

#include <algorithm>

namespace ocels {

namespace {

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

bool BotMonsterSense::IsPickup(const GameObject& o) {
    if (auto* meat = o.GetComponent<Meat>()) return meat->canBeCollected;
    if (auto* pumpkin = o.GetComponent<RunningPumpkinFSM>()) return pumpkin->CurrentState() == RunningPumpkinFSM::State::Sitting;
    return false;
}

void BotMonsterSense::AddPickups(Scene& scene, const glm::vec3& feet, std::vector<GameObject*>& pickups) const {
    for (Meat* meat : scene.FindObjectsOfType<Meat>())
        if (meat->canBeCollected && FlatDistance(meat->transform().position(), feet) < tuning_.meatDetour)
            pickups.push_back(&meat->gameObject());
    for (RunningPumpkinFSM* pumpkin : scene.FindObjectsOfType<RunningPumpkinFSM>()) {
        auto* pickup = pumpkin->gameObject().GetComponent<RunningPumpkinPickup>();
        // A pumpkin caught twice is worth nothing more.
        if (pumpkin->CurrentState() != RunningPumpkinFSM::State::Sitting || !pickup ||
            pickup->num + 1 >= RunningPumpkinPickup::kMaxPickups)
            continue;
        if (glm::length(pumpkin->transform().position() - feet) < tuning_.pumpkinDetour)
            pickups.push_back(&pumpkin->gameObject());
    }
}

void BotMonsterSense::Saw(Scene&, GameObject& monster) {
    auto* charlie = monster.GetComponent<CharlieManager>();
    if (!charlie || !charlie->Travelling()) return;
    for (GameObject* portal : {charlie->WalkingPortal(), charlie->TeleportingPortal()}) {
        if (!portal) continue;
        const glm::vec3 at = portal->transform.position();
        // Only the one it is in: the nearer of the pair.
        if (FlatDistance(at, monster.transform.position()) > 2.5f) continue;
        if (std::none_of(usedPortals_.begin(), usedPortals_.end(), [&](const glm::vec3& p) { return FlatDistance(p, at) < 0.5f; }))
            usedPortals_.push_back(at);
    }
}

bool BotMonsterSense::MaybeThrowMeat(Scene& scene, const glm::vec3& feet, float now) {
    if (now - lastThrow_ < tuning_.throwInterval) return false;
    auto* stock = scene.FindObjectOfType<MeatManager>();
    if (!stock || stock->GetAvailableMeat() <= 0) return false;
    auto* dog = scene.FindObjectOfType<DogManager>();
    if (!dog || dog->CurrentState() != EnemyParent::State::Chasing) return false;
    if (glm::length(dog->transform().position() - feet) > tuning_.throwWithin) return false;
    GameObject* o = scene.Find(MeatButton::kName);
    Button* button = o ? o->GetComponent<Button>() : nullptr;
    if (!button || !button->isActiveAndEnabled() || !button->interactable) return false;
    button->Click();
    lastThrow_ = now;
    ++thrown_;
    return true;
}

float BotMonsterSense::PathPenalty(const NavMeshPath& path) const {
    if (usedPortals_.empty()) return 0.0f;
    // Every half metre of the route that passes within the berth of a portal counts.
    float penalty = 0.0f;
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const glm::vec3 a = path.corners[i - 1], b = path.corners[i];
        const float length = glm::length(b - a);
        for (float t = 0.0f; t <= length; t += 0.5f) {
            const glm::vec3 at = length > 0.0f ? a + (b - a) * (t / length) : a;
            for (const glm::vec3& portal : usedPortals_)
                if (std::abs(at.y - portal.y) < 2.0f)
                    penalty += std::max(0.0f, tuning_.portalBerth - FlatDistance(at, portal)) * 5.0f;
        }
    }
    return penalty;
}

}  // namespace ocels
