#pragma once
// Small scene helpers for the physics tests.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"

#include <string>
#include <vector>

namespace ocels::test {

// A box placed before its collider comes up, so it counts as level geometry.
inline GameObject& MakeBox(Scene& s, const std::string& name, const glm::vec3& pos, const glm::vec3& size,
                           int layer = Layers::Default) {
    GameObject& o = s.CreateObject(name);
    o.layer = layer;
    o.transform.localPosition = pos;
    o.AddComponent<BoxCollider>(size);
    return o;
}

// Records the trigger reports its object hears, as "enter <other>" / "exit <other>".
class TriggerLog : public Component {
    OCELS_COMPONENT(TriggerLog)
public:
    std::vector<std::string> events;
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.gameObject().name); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.gameObject().name); }
};

}  // namespace ocels::test
