#pragma once
// Turns checked level data into a scene: static geometry (colliders on the "Ground" and
// "Wall" layers, render meshes per material), the navigation mesh, the doorway markers
// and every placed object with its name, tag, layer and pose, handed to its kind's
// builder. The scene keeps the data and the report as its LoadedLevel.
#include "engine/level/LevelData.h"
#include "engine/level/LoadedLevel.h"

#include <memory>

namespace ocels {

class Scene;

class LevelBuilder {
public:
    // Builds `data` into `scene`. Data with errors builds nothing: the report carries them.
    static const LevelBuildReport& Build(std::shared_ptr<const LevelData> data, Scene& scene);

    // The navigation grid may hold at most this many cells across (a level of a few
    // hundred metres); a larger level is refused rather than left to exhaust memory.
    static constexpr double kMaxNavCells = 16.0e6;
};

}  // namespace ocels
