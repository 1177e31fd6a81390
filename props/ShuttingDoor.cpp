#include "props/ShuttingDoor.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider.h"
#include "monsters/FloorManager.h"
#include "props/Hinge.h"

namespace ocels {

void ShuttingDoor::Start() {
    if (doorMesh) yaw_ = baseRotation = Hinge::LocalYaw(*doorMesh);
}

void ShuttingDoor::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (FloorManager::Instance().IsEnemyOnTheFloor()) return;
    if (Random::Range(0, 101) < kChanceBelow) StartCoroutine(Scare());
}

Task ShuttingDoor::Scare() {
    TurnLeaf(baseRotation + static_cast<float>(rotation), kOpenSeconds);
    Audio::PlaySound("door", {}, 1.0f, transform().position());
    co_await Wait(kHoldSeconds);
    Audio::PlaySound("fx", "doorSlam", 1.0f, transform().position());
    TurnLeaf(baseRotation, kSlamSeconds);
}

void ShuttingDoor::TurnLeaf(float to, float seconds) {
    if (!doorMesh) return;
    // Sequences overlap on purpose: each turn starts from wherever the leaf is.
    Transform* leaf = doorMesh;
    float* yaw = &yaw_;
    StartCoroutine(Tween::Float(yaw_, to, seconds, Ease::InOutQuad, [leaf, yaw](float v) {
        *yaw = v;
        Hinge::SetLocalYaw(*leaf, v);
    }));
}

}  // namespace ocels
