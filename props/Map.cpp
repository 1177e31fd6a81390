#include "props/Map.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "rules/Messages.h"

namespace ocels {

void Map::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !gameObject().activeSelf()) return;
    if (mapShadow) mapShadow->SetActive(true);
    MessageBus::Post(Messages::MAP_FRAGMENT_DISCOVERED);
    gameObject().SetActive(false);
}

}  // namespace ocels
