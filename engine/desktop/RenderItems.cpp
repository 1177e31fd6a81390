#include "engine/desktop/RenderItems.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/CharacterModel.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/VisibilityCells.h"

#include <algorithm>
#include <cmath>

namespace ocels {

namespace {

// Few lights a pixel: on software GL each one costs about a tenth of the frame.
constexpr int kMaxLights = 3;

bool HasWord(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }

float MaxScale(const glm::mat4& m) {
    return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

void Bound(DrawItem& item) {
    const Mesh::Bounds& b = item.mesh->bounds;
    item.center = glm::vec3(item.model * glm::vec4(b.center, 1.0f));
    item.radius = glm::length(b.extents) * MaxScale(item.model);
    item.indexCount = item.mesh->indexCount;
}

// A thing stands in the cell that holds all of it; one across a wall or a doorway, in
// none, is drawn from anywhere.
void PlaceInCell(DrawItem& item, const VisibilityCells* cells) {
    item.cell = cells ? cells->CellHolding(item.center, item.radius) : -1;
}

// What a material's shader name means to this renderer.
void ApplyMaterial(DrawItem& item, const Material& m, const FrameLook& look) {
    const std::string& shader = m.shader;
    item.material = &m;
    item.color = m.color;
    item.texture = m.mainTexture;
    item.texST = {m.mainTextureScale, m.mainTextureOffset};
    item.queue = m.renderQueue;
    if (HasWord(shader, "Unlit") || HasWord(shader, "UI/") || HasWord(shader, "Sprites/")) item.style = SurfaceStyle::Unlit;
    if (HasWord(shader, "Charlie")) item.color.w *= look.charlieAlpha;
    if (HasWord(shader, "DiffuseHighlight")) {
        item.outlineWidth = m.GetFloat("_OutlineWidth", 0.0f);
        if (m.HasProperty("_OutlineColor")) item.outlineColor = m.GetColor("_OutlineColor");
    }
    if (m.HasProperty("_EmissionColor")) item.emission = glm::vec3(m.GetColor("_EmissionColor"));
    item.worldUV = m.GetFloat("_WorldSpaceUV", 0.0f);
    item.transparent = m.renderQueue >= RenderQueue::Transparent || HasWord(shader, "Transparent") || HasWord(shader, "Fade") ||
                       HasWord(shader, "Charlie") || item.color.w < 0.999f;
}

}  // namespace

void RenderItems::CollectLook(Scene& scene) {
    FrameLook l;
    l.falloffFactor = Shader::GetGlobalFloat("_FalloffFactor", 0.0f);
    l.falloffColor = glm::vec3(Shader::GetGlobalColor("_FalloffColor", glm::vec4(0, 0, 0, 1)));
    l.desaturation = std::clamp(Shader::GetGlobalFloat("_DesaturationLevel", 0.0f), 0.0f, 1.0f);
    // The brightness option runs 0..1 around 0.5: half as bright to half as bright again.
    l.brightness = 0.5f + std::max(0.0f, Shader::GetGlobalFloat("_ShaderBrightness", 0.5f));
    // The level's light level: below 1 while a softened blackout dims it.
    l.brightness *= std::clamp(Shader::GetGlobalFloat("_LightLevel", 1.0f), 0.0f, 1.0f);
    l.falloff = !Shader::IsKeywordEnabled("TURN_OFF_FALLOFF");
    l.lightmaps = !Shader::IsKeywordEnabled("TURN_OFF_LIGHTMAP");
    // Charlie is fully shown at 0.6, invisible at 0.
    if (Shader::HasGlobal("_CharlieTransparency"))
        l.charlieAlpha = std::clamp(Shader::GetGlobalFloat("_CharlieTransparency") / 0.6f, 0.0f, 1.0f);
    l.bright = {Shader::GetGlobalFloat("_Brightness", 2.0f), Shader::GetGlobalFloat("_Bright", 0.0f)};
    if (auto* rs = scene.FindSystem<RenderSettings>()) l.ambient = glm::vec3(rs->ambientLight) * rs->ambientIntensity;

    lightmaps_.clear();
    if (auto* ls = scene.FindSystem<LightmapSettings>()) {
        for (const auto& lm : ls->lightmaps) lightmaps_.push_back(lm.lightmapColor);
        const std::string& set = ls->activeSet();
        l.dark = set == "off" || HasWord(set, "dark") || HasWord(set, "Dark");
    }
    // A blackout dims what little light is left.
    if (l.dark) l.ambient *= 0.3f;
    look_ = l;
}

void RenderItems::CollectLights(Scene& scene) {
    lights_.clear();
    for (Light* light : scene.FindObjectsOfType<Light>()) {
        if (!light->enabled() || light->intensity <= 0.0f) continue;
        LightData d;
        const Transform& t = light->transform();
        d.color = glm::vec4(glm::vec3(light->color) * light->intensity, 1.0f);
        if (light->type == LightType::Directional) {
            // Far away along the beam, with a reach that never fades.
            d.position = {-t.forward() * 1.0e5f, 0.0f};
            d.direction = {0, 0, 0, -2.0f};
        } else {
            d.range = std::max(light->range, 0.01f);
            d.position = {t.position(), 1.0f / (d.range * d.range)};
            d.direction = light->type == LightType::Spot
                              ? glm::vec4(t.forward(), std::cos(glm::radians(light->spotAngle * 0.5f)))
                              : glm::vec4(0, 0, 0, -2.0f);
        }
        lights_.push_back(d);
    }
}

void RenderItems::ChooseLights(DrawItem& item) const {
    if (look_.lantern) {
        item.lights[0] = kLantern;
        item.lightCount = 1;
        return;
    }
    // Directional lights first, then the nearest lamps whose reach touches the item.
    std::array<std::pair<float, int>, 16> picked{};
    int n = 0;
    for (int i = 0; i < int(lights_.size()); ++i) {
        const LightData& l = lights_[size_t(i)];
        float score;
        if (l.range <= 0.0f) {
            score = -1.0f;
        } else {
            float d = glm::length(glm::vec3(l.position) - item.center);
            if (d > l.range + item.radius) continue;
            score = d / l.range;
        }
        if (n < int(picked.size())) picked[size_t(n++)] = {score, i};
    }
    std::partial_sort(picked.begin(), picked.begin() + std::min(n, kMaxLights), picked.begin() + n);
    item.lightCount = std::min(n, kMaxLights);
    for (int i = 0; i < item.lightCount; ++i) item.lights[size_t(i)] = picked[size_t(i)].second;
}

void RenderItems::Collect(Scene& scene, GpuMeshes& meshes, FigureDrawer* figures, float time, float dt,
                          uint64_t frame) {
    items_.clear();
    CollectLook(scene);
    CollectLights(scene);
    // A level with no lamps of its own (its light was meant to be baked) would be flat
    // ambient: each camera then carries a faint light, as if the player held a candle.
    look_.lantern = lights_.empty();
    cells_ = scene.FindSystem<VisibilityCells>();
    if (cells_ && cells_->revision() != cellsRevision_) {
        worldMeshes_.clear();
        for (const auto& m : cells_->worldMeshes) worldMeshes_.insert(m.get());
        cellsRevision_ = cells_->revision();
    } else if (!cells_) {
        worldMeshes_.clear();
        cellsRevision_ = 0;
    }
    for (MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>()) {
        // A figure is drawn in place of its object's own mesh (a capsule stand-in).
        if (!r->enabled() || r->gameObject().GetComponent<CharacterModel>()) continue;
        MeshFilter* f = r->filter();
        if (!f || !f->mesh) continue;
        DrawItem item;
        bool world = worldMeshes_.count(f->mesh.get()) > 0;
        item.mesh = meshes.Get(f->mesh, world ? cells_ : nullptr);
        if (!item.mesh) continue;
        item.model = r->transform().localToWorld();
        item.layer = r->gameObject().layer;
        item.lightmap = r->lightmapIndex;
        if (const Material* m = r->sharedMaterial()) ApplyMaterial(item, *m, look_);
        if (item.color.w <= 0.001f) continue;
        Bound(item);
        if (item.mesh->pieces.empty()) {
            PlaceInCell(item, cells_);
            ChooseLights(item);
            items_.push_back(std::move(item));
            continue;
        }
        // The level's own walls and floors, room by room: each piece culled and lit on
        // its own.
        for (const GpuMeshPiece& piece : item.mesh->pieces) {
            DrawItem part = item;
            part.firstIndex = piece.firstIndex;
            part.indexCount = piece.indexCount;
            part.cell = piece.cell;
            part.center = glm::vec3(item.model * glm::vec4(piece.center, 1.0f));
            part.radius = piece.radius * MaxScale(item.model);
            ChooseLights(part);
            items_.push_back(std::move(part));
        }
    }
    if (figures) AddFigures(scene, meshes, *figures, time, dt, frame);
}

void RenderItems::AddFigures(Scene& scene, GpuMeshes& meshes, FigureDrawer& figures, float time, float dt,
                             uint64_t frame) {
    for (CharacterModel* figure : scene.FindObjectsOfType<CharacterModel>()) {
        if (!figure->enabled()) continue;
        float alpha = figure->tint.w * figures.Opacity(*figure);
        if (figure->seeThrough || figure->kind == "Charlie") alpha *= look_.charlieAlpha;
        if (alpha <= 0.001f) continue;
        rigScratch_.clear();
        figures.Place(*figure, time, dt, frame, rigScratch_);
        // One choice of lights for the whole figure, around its middle.
        DrawItem proto;
        proto.center = figure->transform().position() + glm::vec3(0.0f, figure->height * 0.5f, 0.0f);
        proto.radius = figure->height;
        ChooseLights(proto);
        for (FigurePart& part : rigScratch_) {
            DrawItem item = proto;
            item.mesh = meshes.Get(part.mesh);
            if (!item.mesh) continue;
            item.model = part.model;
            item.layer = figure->gameObject().layer;
            item.color = {glm::vec3(figure->tint), alpha};
            item.transparent = alpha < 0.999f;
            item.queue = item.transparent ? RenderQueue::Transparent : RenderQueue::Geometry;
            item.emission = part.emission;
            if (part.faceTexture) item.texture = figure->faceTexture;
            item.owner = &figure->gameObject();
            item.figure = true;
            Bound(item);
            PlaceInCell(item, cells_);
            items_.push_back(std::move(item));
        }
    }
}

}  // namespace ocels
