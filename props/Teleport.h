#pragma once
// A portal of the Mansion: it hums where it stands, and the player who walks into it is
// thrown out at one of the exit portals (the objects tagged "MansionPortal"), chosen at
// random. Exits are places, not portals: coming out of one never throws the player on.
#include "engine/core/Component.h"

#include <vector>

namespace ocels {

class GameObject;

class Teleport : public Component {
    OCELS_COMPONENT(Teleport)
public:
    static constexpr const char* kExitTag = "MansionPortal";

    std::vector<GameObject*> exitGates;  // taken at start
    GameObject* player = nullptr;

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ocels
