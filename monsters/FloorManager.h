#pragma once
// The floor service of a level scene: three floors told apart by two heights. Props, bags
// and pickups ask it which floor a position is on; the tracking of the player's and the
// monsters' floors builds on the same rule.
#include "rules/CustomSingleton.h"

#include <glm/glm.hpp>

namespace ocels {

class FloorManager : public CustomSingleton<FloorManager> {
    OCELS_COMPONENT(FloorManager)
public:
    // Height limits, set in the scene (a level file's `floors` line): below floor1 is
    // floor 0, below floor2 floor 1, the rest floor 2.
    float floor1 = 0.0f;
    float floor2 = 0.0f;

    // The floor (0, 1 or 2) of a position by its height.
    int GetFloor(const glm::vec3& position) const { return GetFloor(position.y); }
    // The floor of a height: exactly at floor1 is already floor 1, exactly at floor2 floor 2.
    int GetFloor(float height) const;

protected:
    // Takes the floor heights of the level the scene was built from, when it has them.
    void Awake() override;
};

}  // namespace ocels
