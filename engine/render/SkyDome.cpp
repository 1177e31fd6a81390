#include "engine/render/SkyDome.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace ocels {

namespace {

// A flat quad facing the centre of the sphere at `dir`, `size` across.
void StarQuad(Mesh& m, const glm::vec3& dir, float size, const glm::vec4& colour) {
    const glm::vec3 c = dir * SkyDome::kRadius;
    const glm::vec3 side = glm::normalize(std::fabs(dir.y) > 0.95f ? glm::cross(dir, glm::vec3(1, 0, 0))
                                                                   : glm::cross(dir, glm::vec3(0, 1, 0)));
    const glm::vec3 up = glm::cross(side, dir);
    const auto base = uint32_t(m.positions.size());
    const float h = size / 2;
    for (const glm::vec3& p : {c - side * h - up * h, c + side * h - up * h, c + side * h + up * h, c - side * h + up * h}) {
        m.positions.push_back(p);
        m.normals.push_back(-dir);
        m.uvs.push_back({0.5f, 0.5f});
        m.colors.push_back(colour);
    }
    // Both windings: seen from inside whichever way the quad turned out.
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3, base, base + 2, base + 1,
                                       base, base + 3, base + 2});
}

glm::vec3 SkyDirection(float yawDegrees, float elevationDegrees) {
    const float yaw = glm::radians(yawDegrees), el = glm::radians(elevationDegrees);
    return {std::sin(yaw) * std::cos(el), std::sin(el), std::cos(yaw) * std::cos(el)};
}

}  // namespace

std::shared_ptr<Mesh> SkyDome::Build(int stars, uint32_t seed, std::optional<glm::vec2> moon) {
    auto m = std::make_shared<Mesh>();
    m->name = "Sky";
    uint64_t state = 0x2545F4914F6CDD1Dull ^ (uint64_t(seed) * 0x9E3779B97F4A7C15ull);
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return float(state >> 40) / float(1ull << 24);
    };
    for (int i = 0; i < stars; ++i) {
        // Even over the upper half of the sphere, none on the horizon where the fog lies.
        const float yaw = next() * 360.0f;
        const float elevation = glm::degrees(std::asin(0.12f + 0.88f * next()));
        const float glow = 0.45f + 0.55f * next() * next();
        const glm::vec4 tint = next() < 0.2f ? glm::vec4(0.85f, 0.9f, 1.0f, 1.0f) : glm::vec4(1.0f, 0.97f, 0.9f, 1.0f);
        StarQuad(*m, SkyDirection(yaw, elevation), 0.35f + 0.35f * next(), glm::vec4(glm::vec3(tint) * glow, 1.0f));
    }
    if (moon) {
        const glm::vec3 d = SkyDirection(moon->x, moon->y);
        // A pale disc with a fainter halo behind it.
        StarQuad(*m, d * 1.001f, 11.0f, {0.16f, 0.17f, 0.2f, 1.0f});
        StarQuad(*m, d, 6.0f, {0.92f, 0.9f, 0.78f, 1.0f});
    }
    m->MarkChanged();
    return m;
}

void SkyDome::Awake() {
    auto material = std::make_shared<Material>("Unlit/Color");
    gameObject().AddComponent<MeshFilter>(Build(stars_, seed_, moon_));
    auto& r = gameObject().AddComponent<MeshRenderer>(material);
    r.castShadows = false;
    r.receiveShadows = false;
}

void SkyDome::LateUpdate() {
    if (const Camera* cam = Camera::main()) transform().SetPosition(cam->transform().position());
}

}  // namespace ocels
