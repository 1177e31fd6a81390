#pragma once
// The "check your connection" notice: shown exactly while the platform reports no network.
#include "engine/core/Component.h"

namespace ocels {

class GameObject;

class internetcheck : public Component {
    OCELS_COMPONENT(internetcheck)
public:
    GameObject* checkyourConnection = nullptr;  // set in the scene

protected:
    void Update() override;
};

}  // namespace ocels
