#pragma once
// The floor map's picture, drawn from the level's own geometry: each room of a floor as
// a pale floor inside dark walls with gaps for its doorways and arches, the furniture as
// darker blocks and the stairs as treads. North is up; every floor is drawn at the same
// scale and place, so the maps of the floors lie over one another.
#include "engine/level/LevelData.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace ocels {

class MapPicture {
public:
    static constexpr float kPixelsPerMetre = 14.0f;
    static constexpr float kMargin = 1.5f;  // metres of parchment round the house

    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    glm::vec2 worldMin{0.0f}, worldMax{0.0f};  // the ground covered, x and z

    // The rooms of the storeys whose floor surface lies on `floor` (0 to 2, by the level's
    // floor heights); storeys below ground belong to no floor's map.
    static MapPicture Draw(const LevelData& level, int floor);
    // Registers the picture as a texture of that name (replacing an earlier one).
    void Register(const std::string& name) const;
};

}  // namespace ocels
