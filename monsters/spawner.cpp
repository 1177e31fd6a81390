#include "monsters/spawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <string>

namespace ocels {

void spawner::OnEnable() {
    if (!Prefab) return;
    for (int i = 0; i < x; ++i)
        for (int j = 0; j < y; ++j)
            for (int k = 0; k < z; ++k) {
                GameObject& copy = scene().CreateObject(
                    "Prefab " + std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k), &transform());
                // World positions, unrotated, whatever the spawner's own pose.
                copy.transform.SetPosition(glm::vec3(span * i, span * j, span * k));
                copy.transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
                Prefab(copy);
            }
}

}  // namespace ocels
