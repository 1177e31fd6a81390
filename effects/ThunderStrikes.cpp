#include "effects/ThunderStrikes.h"

#include "effects/BlackoutManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace ocels {

void ThunderStrikes::OnTriggerEnter(Collider& other) {
    if (!firstTime || !other.gameObject().CompareTag("Player")) return;
    firstTime = false;
    StartCoroutine(Strike());
}

Task ThunderStrikes::Strike() {
    Audio::PlaySound("fx", "lightning", 1.0f, transform().position());
    co_await Wait{0.2f};
    BlackoutManager::Instance().Off();
    co_await Wait{0.2f};
    BlackoutManager::Instance().On();
    co_await Wait{0.1f};
    BlackoutManager::Instance().Off();
    co_await Wait{0.15f};
    BlackoutManager::Instance().On();
    gameObject().SetActive(false);
}

}  // namespace ocels
