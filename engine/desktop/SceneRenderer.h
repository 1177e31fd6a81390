#pragma once
// Draws what a scene holds with OpenGL 3.3: every enabled camera in order (those drawing
// into render textures first, then those on the screen, each by depth), each with its
// viewport, culling mask, clear flags and replacement look; opaque surfaces front to back,
// highlight outlines, see-through surfaces back to front, particles, then the full-screen
// overlays (fades) of the camera's object. Simple forward shading with at most four
// lights a surface, so software GL keeps up.
#include "engine/desktop/GlProgram.h"
#include "engine/desktop/GpuMeshes.h"
#include "engine/desktop/GpuTextures.h"
#include "engine/desktop/RenderItems.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace ocels {

class Camera;
class Scene;

class SceneRenderer {
public:
    struct Stats {
        int cameras = 0;
        int draws = 0;
        int triangles = 0;
    };

    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Compiles the shaders; needs the current context.
    bool Init();
    // Draws the scene into the window's framebuffer of `width` x `height` pixels.
    void Draw(Scene& scene, int width, int height);
    // Clears the window when there is no scene to draw.
    void Clear(int width, int height);
    // True in a level: a main camera and a player (menus have cameras but no player).
    bool HasPlayerView(const Scene& scene) const;

    // Draws the 3D picture at this fraction of the window's size and stretches it over
    // the window (0.5..1): software GL spends its time per pixel.
    void SetRenderScale(float scale);
    float renderScale() const { return renderScale_; }

    GpuTextures& textures() { return textures_; }
    const Stats& stats() const { return stats_; }

private:
    enum class Look { Normal, Monster, XRay };
    struct View {
        glm::mat4 viewProj{1.0f};
        glm::vec3 position{0.0f};
        glm::vec2 aspectFix{1.0f};
        Look look = Look::Normal;
        const Camera* camera = nullptr;
        LightData lantern;    // the light a camera carries in a level without lamps
    };

    void DrawCamera(Scene& scene, Camera& camera, unsigned screenFbo, int width, int height);
    // The scaled picture's framebuffer, made for `width` x `height` (its size is kept).
    unsigned ScaledTarget(int width, int height);
    void DrawItems(const View& view, std::vector<const DrawItem*>& list, bool transparent);
    void DepthPrepass(const View& view, const std::vector<const DrawItem*>& list);
    void DrawOutlines(const View& view, const std::vector<const DrawItem*>& list);
    void DrawParticles(Scene& scene, const View& view);
    void DrawOverlays(const Camera& camera);
    GlProgram& ProgramFor(const DrawItem& item, Look look);
    void SetFrameUniforms(GlProgram& p, const View& view);
    void SetItemUniforms(GlProgram& p, const DrawItem& item, const View& view);

    // Lit programs by light count (0..4), spot cones (no, yes) and lightmap (off, on),
    // compiled when first needed: each pixel pays only for what its surface uses.
    std::array<std::unique_ptr<GlProgram>, 5 * 2 * 2> lit_;
    GlProgram& Lit(int lights, bool spots, bool lightmap);
    GlProgram unlit_, outline_, monster_, xray_, overlay_, particle_;
    GpuMeshes meshes_;
    GpuTextures textures_;
    std::unique_ptr<FigureDrawer> figures_;  // made on the first frame, after the game registered its own
    RenderItems frame_;
    unsigned quadVao_ = 0, quadVbo_ = 0, particleVao_ = 0, particleVbo_ = 0;
    std::vector<float> particleScratch_;
    std::vector<const DrawItem*> opaque_, transparent_, outlined_;
    Stats stats_;
    float renderScale_ = 1.0f;
    std::shared_ptr<RenderTexture> scaled_;
    uint64_t frameCount_ = 0;
    bool ready_ = false;
};

}  // namespace ocels
