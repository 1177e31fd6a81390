#pragma once
// What a frame draws, gathered once for all cameras: every visible mesh renderer and
// character figure as a draw item in world space (with the lights that reach it), and
// the scene's lights.
#include "engine/desktop/GpuMeshes.h"
#include "engine/render/FigureRegistry.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ocels {

class GameObject;
class Material;
class Scene;

// How a surface is shaded.
enum class SurfaceStyle { Lit, Unlit };

// A light as the shaders take it: every kind as a lamp (see ShaderSources).
struct LightData {
    glm::vec4 position{0.0f};   // xyz, w 1 / range^2 (0 for directional lights, far away)
    glm::vec4 color{0.0f};      // rgb x intensity
    glm::vec4 direction{0.0f};  // xyz along the beam, w cos of the half cone (-2: no cone)
    float range = 0.0f;         // 0 for directional lights
};

struct DrawItem {
    const GpuMesh* mesh = nullptr;
    glm::mat4 model{1.0f};
    glm::vec3 center{0.0f};     // bounding sphere in world space
    float radius = 0.0f;
    int layer = 0;
    const Material* material = nullptr;   // null: plain white
    std::string texture;                  // main texture name
    glm::vec4 color{1.0f};
    glm::vec3 emission{0.0f};
    SurfaceStyle style = SurfaceStyle::Lit;
    bool transparent = false;
    int queue = 2000;
    float outlineWidth = 0.0f;            // > 0: drawn with the highlight outline
    glm::vec4 outlineColor{1.0f, 0.85f, 0.3f, 1.0f};
    int lightmap = -1;
    float worldUV = 0.0f;
    glm::vec4 texST{1.0f, 1.0f, 0.0f, 0.0f};
    const GameObject* owner = nullptr;    // figures: hidden from cameras inside them
    bool figure = false;
    std::array<int, 4> lights{-1, -1, -1, -1};  // into lights(); kLantern for the camera's own
    int lightCount = 0;
};

// The values every shader reads, taken once a frame from the global shader state.
struct FrameLook {
    float falloffFactor = 0.0f;
    glm::vec3 falloffColor{0.0f};
    float desaturation = 0.0f;
    float brightness = 1.0f;   // multiplier made from "_ShaderBrightness"
    bool falloff = true;
    bool lightmaps = true;
    float charlieAlpha = 1.0f;
    glm::vec2 bright{2.0f, 0.0f};  // "_Brightness", "_Bright"
    glm::vec3 ambient{0.2f};
    bool dark = false;         // the blackout's dark set is active
    bool lantern = false;      // no real-time light at all: each camera carries a faint one
};

class RenderItems {
public:
    static constexpr int kLantern = -2;

    // Gathers the scene for this frame; without a figure drawer, figures are left out.
    void Collect(Scene& scene, GpuMeshes& meshes, FigureDrawer* figures, float time, float dt, uint64_t frame);

    const std::vector<DrawItem>& items() const { return items_; }
    const std::vector<LightData>& lights() const { return lights_; }
    const FrameLook& look() const { return look_; }
    // The lightmap textures of the active set, by lightmap index.
    const std::vector<std::string>& lightmaps() const { return lightmaps_; }

private:
    void CollectLights(Scene& scene);
    void CollectLook(Scene& scene);
    void ChooseLights(DrawItem& item) const;
    void AddFigures(Scene& scene, GpuMeshes& meshes, FigureDrawer& figures, float time, float dt, uint64_t frame);

    std::vector<DrawItem> items_;
    std::vector<LightData> lights_;
    std::vector<std::string> lightmaps_;
    FrameLook look_;
    std::vector<FigurePart> rigScratch_;
};

}  // namespace ocels
