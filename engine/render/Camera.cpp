#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace ocels {

void Camera::SetReplacementShader(std::string shader, std::string tag) {
    replacementShader_ = std::move(shader);
    replacementTag_ = std::move(tag);
}

void Camera::ResetReplacementShader() {
    replacementShader_.clear();
    replacementTag_.clear();
}

float Camera::aspect() const {
    if (targetTexture && targetTexture->height() > 0)
        return static_cast<float>(targetTexture->width()) / static_cast<float>(targetTexture->height());
    const auto& in = Input::state();
    const float w = static_cast<float>(in.screenWidth) * rect.width;
    const float h = static_cast<float>(in.screenHeight) * rect.height;
    return h > 0.0f && w > 0.0f ? w / h : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // Our world is left-handed with +z forward; OpenGL's view space looks along -z, so
    // the z axis is mirrored after undoing the camera's pose (scale plays no part).
    const Transform& t = transform();
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic)
        return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                          nearClipPlane, farClipPlane);
    return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = projectionMatrix() * worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    const Transform& t = transform();
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, glm::dot(world - t.position(), t.forward())};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform& t = transform();
    const float halfHeight =
        orthographic ? orthographicSize : viewport.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * aspect();
    return t.position() + t.forward() * viewport.z + t.right() * ((viewport.x * 2.0f - 1.0f) * halfWidth) +
           t.up() * ((viewport.y * 2.0f - 1.0f) * halfHeight);
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    const glm::vec3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return {onNear, transform().forward()};
    glm::vec3 dir = onNear - transform().position();
    const float len = glm::length(dir);
    return {onNear, len > 1e-12f ? dir / len : transform().forward()};
}

glm::vec2 Camera::ScreenToViewport(const glm::vec2& pointerTopLeft) const {
    const glm::vec2 screen(pointerTopLeft.x, 1.0f - pointerTopLeft.y);
    if (targetTexture || rect.width <= 0.0f || rect.height <= 0.0f) return screen;
    return {(screen.x - rect.x) / rect.width, (screen.y - rect.y) / rect.height};
}

Camera* Camera::main() {
    if (!Engine::Exists()) return nullptr;
    Scene* scene = Engine::Current().activeScene();
    if (!scene) return nullptr;
    // Game code asks for the main camera often: look at the tag before any component.
    for (const auto& o : scene->objects()) {
        if (o->destroyed() || !o->activeInHierarchy() || !o->CompareTag("MainCamera")) continue;
        for (Camera* c : o->GetComponents<Camera>())
            if (c->enabled()) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras(const Scene& scene) {
    std::vector<Camera*> out;
    for (Camera* c : scene.FindObjectsOfType<Camera>())
        if (c->enabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace ocels
