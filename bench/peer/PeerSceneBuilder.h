#pragma once
// Builds the shared benchmark scene with the engine's own components, the way a level
// would: box colliders, a navigation mesh built from the boxes, the monster on a
// NavMeshAgent, the walking player, the props and the timers.
#include "bench/peer/PeerCounters.h"
#include "bench/peer/PeerSceneData.h"

namespace ocels {
class Scene;
}

namespace ocels::peer {

struct PeerBuildResult {
    bool navMeshBuilt = false;
    double navMeshBuildMs = 0;  // wall time of NavMesh::Build, measured around the call
};

class PeerSceneBuilder {
public:
    PeerSceneBuilder(const PeerSceneData& data, PeerCounters& counters) : data_(data), counters_(counters) {}

    // Fills `scene` (called from the scene's builder, before its objects come up).
    PeerBuildResult Build(Scene& scene) const;

private:
    void AddBoxes(Scene& scene) const;
    PeerBuildResult BuildNavMesh(Scene& scene) const;
    void AddPlayer(Scene& scene) const;
    void AddMonster(Scene& scene) const;
    void AddProps(Scene& scene) const;
    void AddTimers(Scene& scene) const;

    const PeerSceneData& data_;
    PeerCounters& counters_;
};

}  // namespace ocels::peer
