#include "engine/level/LevelMaterials.h"

namespace ocels {

namespace {
LevelMaterialDef def(const char* name, float r, float g, float b, float tile) {
    LevelMaterialDef d;
    d.name = name;
    d.color = {r, g, b, 1.0f};
    d.tile = tile;
    return d;
}
}  // namespace

const std::vector<LevelMaterialDef>& LevelMaterials::BuiltIn() {
    // Colours are what the headless dump and an untextured renderer show; tile sizes
    // say how many metres one repeat of the pattern covers.
    static const std::vector<LevelMaterialDef> all = {
        def("wallpaper", 0.48f, 0.30f, 0.28f, 1.0f), def("wood", 0.42f, 0.27f, 0.15f, 1.5f),
        def("parquet", 0.55f, 0.38f, 0.22f, 1.0f),   def("tiles", 0.80f, 0.82f, 0.80f, 0.6f),
        def("stone", 0.45f, 0.44f, 0.42f, 2.0f),     def("plaster", 0.78f, 0.75f, 0.68f, 3.0f),
        def("carpet", 0.42f, 0.10f, 0.12f, 2.0f),    def("marble", 0.85f, 0.84f, 0.80f, 2.0f),
        def("brick", 0.50f, 0.25f, 0.20f, 1.2f),     def("metal", 0.45f, 0.47f, 0.50f, 1.0f),
        def("fabric", 0.20f, 0.30f, 0.22f, 1.0f),    def("dark", 0.08f, 0.08f, 0.09f, 1.0f),
        def("glass", 0.60f, 0.70f, 0.75f, 1.0f),     def("roof", 0.22f, 0.22f, 0.26f, 1.5f),
        def("grass", 0.20f, 0.35f, 0.15f, 2.0f),     def("gold", 0.80f, 0.65f, 0.25f, 1.0f),
        def("paper", 0.90f, 0.88f, 0.80f, 1.0f),     def("bone", 0.85f, 0.82f, 0.72f, 1.0f),
    };
    return all;
}

const LevelMaterialDef* LevelMaterials::FindBuiltIn(std::string_view name) {
    for (const auto& d : BuiltIn())
        if (d.name == name) return &d;
    return nullptr;
}

std::string LevelMaterials::BuiltInNames() {
    std::string out;
    for (const auto& d : BuiltIn()) out += (out.empty() ? "" : ", ") + d.name;
    return out;
}

std::shared_ptr<Material> LevelMaterials::Make(const LevelMaterialDef& d) {
    auto m = std::make_shared<Material>(d.shader);
    m->name = d.name;
    m->color = d.color;
    m->mainTexture = d.texture.empty() ? d.name : d.texture;
    // The level meshes carry uvs in metres; the scale turns them into pattern repeats.
    m->mainTextureScale = glm::vec2(1.0f / d.tile);
    return m;
}

}  // namespace ocels
