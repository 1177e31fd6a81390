#pragma once
// A fragment of the Mansion's map lying in the level: the player who walks over it picks
// it up (MAP_FRAGMENT_DISCOVERED), and `mapShadow` shows that it was found.
#include "engine/core/Component.h"

namespace ocels {

class GameObject;

class Map : public Component {
    OCELS_COMPONENT(Map)
public:
    GameObject* mapShadow = nullptr;  // set in the scene; may be absent

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ocels
