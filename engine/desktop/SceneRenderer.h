#pragma once
// Draws what a scene holds with OpenGL 3.3: every enabled camera in order, the level's
// geometry, props, monsters and the screen effects the global shader values describe.
namespace ocels {

class Scene;

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Creates the GL objects; needs the current context.
    bool Init();
    // Draws the scene into the window's framebuffer of `width` x `height` pixels.
    void Draw(Scene& scene, int width, int height);
    // Clears the window when there is no scene to draw.
    void Clear(int width, int height);
    // True when the scene has a camera drawing to the screen (a 3D view, not a menu).
    bool HasScreenCamera(const Scene& scene) const;
};

}  // namespace ocels
