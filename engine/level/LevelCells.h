#pragma once
// The level's rooms as visibility cells and its openings as portals between them: every
// doorway and arch, every open side, every stairwell (see VisibilityCells). Openings are
// taken generously: a portal too many costs a little drawing, one too few would hide a
// room that can be seen.
#include "engine/level/LevelData.h"
#include "engine/render/VisibilityCells.h"

namespace ocels {

class LevelCells {
public:
    static void Build(const LevelData& data, VisibilityCells& out);
};

}  // namespace ocels
