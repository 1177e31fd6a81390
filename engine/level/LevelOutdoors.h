#pragma once
// Builds a level's open ground: the terrain (drawn in chunks, a triangle-mesh collider on
// the "Ground" layer, walked by the navigation mesh), the paths laid on it, the fences and
// the boundary (invisible walls the player cannot pass), the water (a surface with a
// "Water" collider round it that nobody walks into), the models standing on the ground,
// batched by chunk, and the night sky.
#include "engine/level/LevelData.h"

#include <map>
#include <memory>
#include <string>

namespace ocels {

class LevelGeometry;
class Material;
class Scene;

class LevelOutdoors {
public:
    struct Layers {
        int ground = 0, wall = 0, water = 0;
    };
    // Pieces that are boxes go into `geo` (built with the rest of the level); the rest is
    // made under a root object of its own. Returns the number of render triangles it made.
    static size_t Build(const LevelData& d, LevelGeometry& geo, Scene& scene,
                        const std::map<std::string, std::shared_ptr<Material>>& materials, Layers layers);
};

}  // namespace ocels
