#include "engine/level/LevelChecks.h"

#include "engine/level/LevelLine.h"
#include "engine/level/LevelMaterials.h"
#include "engine/physics/Layers.h"

#include <sstream>

namespace ocels::LevelChecks {

std::string Material(const LevelData& d, std::string_view w) {
    if (LevelMaterials::FindBuiltIn(w)) return std::string(w);
    for (const auto& m : d.materials)
        if (m.name == w) return std::string(w);
    LevelLine::Fail("unknown material " + LevelLine::Quote(w) + " (declare it with a material line, or use one of " +
                    LevelMaterials::BuiltInNames() + ")");
}

int Layer(std::string_view w) {
    int layer = Layers::NameToLayer(w);
    if (layer < 0) LevelLine::Fail("unknown layer " + LevelLine::Quote(w));
    return layer;
}

std::string Number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string Where(const LevelSource& s, const std::string& fromFile) {
    return s.file == fromFile ? "line " + std::to_string(s.line) : s.file + ":" + std::to_string(s.line);
}

}  // namespace ocels::LevelChecks
