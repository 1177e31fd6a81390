#pragma once
// The floor service of a level scene: three floors told apart by two heights. Props, bags
// and pickups ask it which floor a position is on; the tracking of the player's and the
// monsters' floors builds on the same rule: once a second it notes who is on which floor,
// every 1.5 s it checks whether the monster shares the player's floor and posts
// ENEMY_ON_THE_SAME_FLOOR when that changes.
#include "rules/CustomSingleton.h"

#include <glm/glm.hpp>

namespace ocels {

class Transform;

class FloorManager : public CustomSingleton<FloorManager> {
    OCELS_COMPONENT(FloorManager)
public:
    static constexpr float kFloorUpdateInterval = 1.0f;   // seconds
    static constexpr float kSameFloorInterval = 1.5f;     // seconds
    static constexpr float kCloseDistance = 12.0f;        // metres, strictly closer counts

    // Height limits, set in the scene (a level file's `floors` line): below floor1 is
    // floor 0, below floor2 floor 1, the rest floor 2.
    float floor1 = 0.0f;
    float floor2 = 0.0f;

    // The floor (0, 1 or 2) of a position by its height.
    int GetFloor(const glm::vec3& position) const { return GetFloor(position.y); }
    // The floor of a height: exactly at floor1 is already floor 1, exactly at floor2 floor 2.
    int GetFloor(float height) const;

    // The player's floor and the monster's at the last updates.
    int GetPlayerFloor() const { return playerFloor; }
    bool IsEnemyOnTheFloor() const { return isEnemyOnTheSameFloor; }
    // The monster that counts for the selection is less than 12 m from the player camera.
    bool IsEnemyClose() const;

    Transform* playerT = nullptr;  // the player camera, taken when first enabled
    // The objects of the three monster behaviours (set in the scene; found by name otherwise).
    Transform* charlieT = nullptr;
    Transform* rizuziT = nullptr;
    Transform* dogT = nullptr;
    int rizuziFloor = 0, charlieFloor = 0, dogFloor = 0, playerFloor = 0;
    bool isEnemyOnTheSameFloor = false;
    Transform* ene = nullptr;  // the object tagged "Enemy" when first enabled
    float lastCheckTime = 0.0f;
    float lastCheckIfTheSameFloor = 0.0f;
    bool wasEnemyOnSameFloor = false;

protected:
    // Takes the floor heights of the level the scene was built from, when it has them.
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool SameFloorForSelection() const;
};

}  // namespace ocels
