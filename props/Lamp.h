#pragma once
// A lamp of the top floor: while the monster shares the floor of a player up there, it
// flickers the lights at random every few hundredths of a second.
#include "engine/core/Component.h"

namespace ocels {

class Lamp : public Component {
    OCELS_COMPONENT(Lamp)
public:
    static constexpr int kFlickerFloor = 2;

    bool isEnemyOnTheSameFloor = false;
    float lastCheckTime = 0.0f;
    float randomTime = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace ocels
