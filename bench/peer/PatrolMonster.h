#pragma once
// The monster: walks its NavMeshAgent from patrol point to patrol point (chosen at
// random), looks for the player with a ray at a fixed interval and, on seeing them,
// heads for where they stand. Coming within reach counts a catch and blinds it a while.
#include "bench/peer/PeerCounters.h"
#include "engine/core/Component.h"
#include "engine/physics/Layers.h"

#include <glm/glm.hpp>

#include <vector>

namespace ocels {
class NavMeshAgent;
}

namespace ocels::peer {

struct PatrolMonsterSettings {
    float lookInterval = 0.1f;    // seconds between sight rays
    float eyeHeight = 1.6f;       // above the monster's feet
    float chestHeight = 1.4f;     // the point aimed at, above the player's feet
    float sightRange = 18.0f;     // metres
    float catchDistance = 1.0f;   // metres between feet
    float blindAfterCatch = 3.0f; // seconds without looking after a catch
    float arriveDistance = 0.3f;  // a patrol point this close counts as reached
};

class PatrolMonster : public Component {
    OCELS_COMPONENT(PatrolMonster)
public:
    PatrolMonster(PeerCounters& counters, std::vector<glm::vec3> patrolPoints, PatrolMonsterSettings settings = {});

private:
    void Start() override;
    void Update() override;
    Task LookLoop();
    // Casts the sight ray; true when its first hit is the player.
    bool SeesPlayer();
    void GoTo(const glm::vec3& target);
    void PickPatrolPoint();

    PeerCounters& counters_;
    std::vector<glm::vec3> patrolPoints_;
    PatrolMonsterSettings settings_;
    NavMeshAgent* agent_ = nullptr;
    GameObject* player_ = nullptr;
    LayerMask sightMask_;
    double blindUntil_ = -1;
};

}  // namespace ocels::peer
