#pragma once
// The materials every level may use without declaring them, and how a level material
// becomes a render Material. The texture name is the material's own name unless the
// level says otherwise; the desktop renderer makes a texture for each known name.
#include "engine/level/LevelData.h"
#include "engine/render/Material.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ocels {

class LevelMaterials {
public:
    // wallpaper, wood, parquet, tiles, stone, plaster, carpet, marble, brick, metal, ...
    static const std::vector<LevelMaterialDef>& BuiltIn();
    static const LevelMaterialDef* FindBuiltIn(std::string_view name);
    // A shared render material for a level material.
    static std::shared_ptr<Material> Make(const LevelMaterialDef& def);
    // "wallpaper, wood, ..." for messages.
    static std::string BuiltInNames();
};

}  // namespace ocels
