#include "props/Door.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "player/PlayerManager.h"
#include "props/Hinge.h"
#include "rules/Messages.h"

namespace ocels {

void Door::Start() {
    if (doorMesh) yaw_ = baseRotation = Hinge::LocalYaw(*doorMesh);
    Observe(Messages::LESSON_STARTED, [this] { Lesson(); });
    Observe(Messages::BREAK_STARTED, [this] { Break(); });
    colliders = GetComponentsInChildren<BoxCollider>(true);
}

void Door::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player")) OpenDoor();
}

void Door::OnTriggerExit(Collider& other) {
    // Switching the trigger off at a break reports the player leaving it; the door is
    // meant to stay open then.
    if (TriggerOn() && other.gameObject().CompareTag("Player")) CloseDoor();
}

bool Door::TriggerOn() const {
    for (auto* c : GetComponents<Collider>())
        if (c->isTrigger()) return c->enabled();
    return true;
}

void Door::OpenDoor() {
    if (isOpen) return;
    GameObject* heart = PlayerManager::Instance().Heart();
    float z = heart && doorMesh ? doorMesh->InverseTransformPoint(heart->transform.position()).z : 1.0f;
    rotation = z < 0.0f ? -angle : angle;
    if (doorCollider) doorCollider->SetActive(false);
    Audio::PlaySound("door", {}, 1.0f, transform().position());
    isOpen = true;
    SwingOpen();
}

void Door::CloseDoor() {
    if (!isOpen) return;
    Audio::PlaySound(doorCloseGroupVariationName, {}, 1.0f, transform().position());
    isOpen = false;
    if (doorCollider) doorCollider->SetActive(true);
    SwingClosed();
}

void Door::SwingOpen() {
    if (doorMesh) Swing(*doorMesh, yaw_, swing_, baseRotation + static_cast<float>(rotation), kOpenSeconds);
}

void Door::SwingClosed() {
    if (doorMesh) Swing(*doorMesh, yaw_, swing_, baseRotation, kCloseSeconds);
}

void Door::Swing(Transform& leaf, float& yaw, TaskHandle& running, float to, float seconds) {
    StopCoroutine(running);
    Transform* t = &leaf;
    float* current = &yaw;
    running = StartCoroutine(Tween::Float(yaw, to, seconds, Ease::InOutQuad, [t, current](float v) {
        *current = v;
        Hinge::SetLocalYaw(*t, v);
    }));
}

void Door::Lesson() {
    CloseDoor();
    for (BoxCollider* c : colliders) c->SetEnabled(true);
}

void Door::Break() {
    OpenDoor();
    for (BoxCollider* c : colliders) c->SetEnabled(false);
}

}  // namespace ocels
