#pragma once
// Pictures made from their names, for materials that name a texture nobody supplied
// pixels for. A keyword in the name picks the kind and a colour word tints it:
//   "wallpaper" (damask on stripes, aged), "wood"/"floor"/"parquet"/"plank" (boards),
//   "tile"/"checker" (glazed squares), "stone"/"cobble" (laid blocks), "brick",
//   "carpet"/"rug", "fabric"/"cloth", "metal"/"steel"/"iron", "concrete", "grass",
//   "dirt"/"ground", "snow", "water", "paper", "lightmap" (flat light, dim when the name
//   says "off" or "dark"), anything else plaster.
// Every picture tiles seamlessly; the same name always gives the same pixels.
#include <cstdint>
#include <string_view>
#include <vector>

namespace ocels {

struct GeneratedTexture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

class ProceduralTextures {
public:
    static GeneratedTexture Generate(std::string_view name, int size = 256);
};

}  // namespace ocels
