#pragma once
// A camera as data. The desktop renderer draws every enabled camera in depth order
// (lower first) into its viewport rectangle or its target texture. Conventions: the
// camera looks along its object's forward (+z); viewport points run 0..1 from the
// bottom-left of the camera's rectangle, z being the distance in front of the camera.
#include "engine/core/Component.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ocels {

class Scene;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// The part of the screen a camera draws to, in 0..1 screen units from the bottom-left.
struct ViewportRect {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
};

class Camera : public Component {
    OCELS_COMPONENT(Camera)
public:
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height when orthographic
    ViewportRect rect;
    uint32_t cullingMask = 0xffffffffu;  // bit n draws layer n
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    float depth = 0.0f;             // draw order; higher draws later (on top)
    std::shared_ptr<RenderTexture> targetTexture;

    // Renders every object with `shader`, choosing sub-shaders by `tag` ("RenderType");
    // an empty tag replaces every shader outright.
    void SetReplacementShader(std::string shader, std::string tag);
    void ResetReplacementShader();
    const std::string& replacementShader() const { return replacementShader_; }
    const std::string& replacementTag() const { return replacementTag_; }

    // Width over height of what the camera draws: the target texture's, or the screen's
    // (Input's screen size) times the viewport rectangle.
    float aspect() const;
    // Whether an object on `layer` is drawn by this camera.
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u); }

    // OpenGL-style matrices (view space looks along -z, clip depth -1..1).
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    // A world point in viewport coordinates (z = distance along the camera's forward).
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // The world point at viewport (x, y) and distance z in front of the camera.
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    // The ray from the near plane through viewport (x, y).
    Ray ViewportPointToRay(const glm::vec2& viewport) const;
    // Input's pointer (0..1 from the top-left of the screen) as this camera's viewport point.
    glm::vec2 ScreenToViewport(const glm::vec2& pointerTopLeft) const;

    // The first enabled camera tagged "MainCamera" in the active scene, or null.
    static Camera* main();
    // Enabled cameras of `scene` on active objects, in draw order (depth, then creation).
    static std::vector<Camera*> AllCameras(const Scene& scene);

private:
    std::string replacementShader_;
    std::string replacementTag_;
};

}  // namespace ocels
