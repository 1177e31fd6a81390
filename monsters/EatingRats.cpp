#include "monsters/EatingRats.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "monsters/NavAgent.h"

namespace ocels {

void EatingRats::OnTriggerEnter(Collider& other) {
    if (started_ || !other.gameObject().CompareTag("Player")) return;
    started_ = true;
    StartCoroutine(StartPatrol());
}

Task EatingRats::StartPatrol() {
    Audio::PlaySound("fx", "eatingRats", 1.0f, transform().position());
    co_await Wait(1.0f);
    for (GameObject* rat : rats)
        if (auto* patrol = rat ? rat->GetComponent<Patrol>() : nullptr) patrol->SetEnabled(true);
    // Off for good: the rats have gone.
    gameObject().SetActive(false);
}

}  // namespace ocels
