#pragma once
// The level a scene was built from (scene.FindSystem<LoadedLevel>()): its data, such as
// the floor heights the floor service reads, and what the build made.
#include "engine/core/Scene.h"
#include "engine/level/LevelData.h"
#include "engine/nav/NavMeshTypes.h"

#include <memory>

namespace ocels {

struct LevelBuildReport {
    bool ok = false;
    std::vector<LevelError> errors;  // the file's own, or the build's
    size_t colliders = 0;
    size_t triangles = 0;            // render triangles of the level geometry
    size_t objects = 0;              // placed objects, doorways included
    NavMeshBuildReport navmesh;
    double milliseconds = 0;         // file to built scene, navigation mesh included
};

class LoadedLevel : public SceneSystem {
public:
    explicit LoadedLevel(Scene&) {}

    std::shared_ptr<const LevelData> data;
    LevelBuildReport report;

    // The loaded level of a scene, or null when the scene was not built from a level file.
    static const LoadedLevel* Of(const Scene& scene) { return scene.FindSystem<LoadedLevel>(); }
};

}  // namespace ocels
