#pragma once
// A test aid: fills a grid with copies of a prefab, x by y by z, `span` metres apart,
// as children of its own object.
#include "engine/core/Component.h"

#include <functional>

namespace ocels {

class GameObject;

class spawner : public Component {
    OCELS_COMPONENT(spawner)
public:
    // Dresses each new copy (adds its components, look and collider).
    std::function<void(GameObject&)> Prefab;
    int x = 1, y = 1, z = 1;
    float span = 1.0f;

protected:
    void OnEnable() override;
};

}  // namespace ocels
