#include "props/QAParking_Door.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace ocels {

void QAParking_Door::Start() {
    if (anim && !anim->states().empty()) animName = anim->states().front().name;
}

void QAParking_Door::OnTriggerEnter(Collider& other) {
    if (!anim || !other.gameObject().CompareTag("Player")) return;
    AnimationState* s = anim->State(animName);
    if (!s) return;
    s->speed = AnimSpeed;
    s->time = 0.0f;
    anim->Play(animName);
}

void QAParking_Door::OnTriggerExit(Collider& other) {
    if (!anim || !other.gameObject().CompareTag("Player")) return;
    AnimationState* s = anim->State(animName);
    if (!s) return;
    s->speed = -AnimSpeed;
    // A clip that ran to its end has gone back to 0: close from the fully open pose.
    if (s->normalizedTime() <= 0.0f) s->SetNormalizedTime(1.0f);
    anim->Play(animName);
}

}  // namespace ocels
