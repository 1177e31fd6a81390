#pragma once
// The shells of a level's rooms: floor slabs (with stairwell holes), ceilings, and the
// walls between rooms. Two rooms that share a wall get one wall, opened at every doorway
// either room declares, with a lintel above; each face takes the wall material of the
// room it looks into, or the exterior material outside.
#include "engine/level/LevelData.h"
#include "engine/level/LevelGeometry.h"

#include <utility>

namespace ocels {

class RoomShells {
public:
    static constexpr float kWallThickness = 0.2f;

    struct Layers {
        int floor = 0;
        int wall = 0;
        int ceiling = 0;
    };

    static void Build(const LevelData& data, const Layers& layers, LevelGeometry& out);

    // A room's side: whether it runs along x (north and south), the z (or x) it lies on,
    // and the stretch of x (or z) it covers.
    static bool AlongX(WallSide side);
    static float SideLine(const LevelRect& room, WallSide side);
    static std::pair<float, float> SideSpan(const LevelRect& room, WallSide side);

    // The floor of a room minus its holes, as few rectangles as a simple sweep gives.
    static std::vector<LevelRect> FloorPieces(const LevelRect& room, const std::vector<LevelRect>& holes);
};

}  // namespace ocels
