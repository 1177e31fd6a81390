#pragma once
// Level geometry for tests: solid boxes placed by centre and full size, and a flight of
// stairs. Header-only, for test executables that link the physics module.
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

#include <glm/glm.hpp>

#include <string>

namespace ocels::test {

inline GameObject& AddBox(Scene& scene, const std::string& name, const glm::vec3& center, const glm::vec3& size,
                          int layer = 0) {
    GameObject& box = scene.CreateObject(name);
    box.layer = layer;
    box.transform.SetPosition(center);
    box.AddComponent<BoxCollider>(size);
    return box;
}

// A floor whose top is at y = 0, `half` metres each way from the origin.
inline GameObject& AddFloor(Scene& scene, float half = 20.0f, const std::string& name = "Floor") {
    return AddBox(scene, name, {0.0f, -0.5f, 0.0f}, {2.0f * half, 1.0f, 2.0f * half});
}

// `steps` solid steps rising along +z from `start` (the foot of the first riser), each
// `rise` high and `run` deep, `width` wide. Returns the height of the top.
inline float AddStairs(Scene& scene, const glm::vec3& start, int steps, float rise, float run, float width = 2.0f) {
    for (int i = 0; i < steps; ++i) {
        float top = rise * static_cast<float>(i + 1);
        // Each step is a block from the floor up to its tread, so no gaps lie under it.
        glm::vec3 center = start + glm::vec3(0.0f, top * 0.5f, run * (static_cast<float>(i) + 0.5f));
        AddBox(scene, "Step" + std::to_string(i), center, {width, top, run});
    }
    return rise * static_cast<float>(steps);
}

}  // namespace ocels::test
