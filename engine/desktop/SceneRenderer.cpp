#include "engine/desktop/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/desktop/ShaderSources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/VisibilityCells.h"

#include <GL/glew.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace ocels {

namespace {

bool NameHas(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }

// The six planes of a view volume (Gribb and Hartmann), for sphere tests.
struct Frustum {
    std::array<glm::vec4, 6> planes;
    explicit Frustum(const glm::mat4& m) {
        glm::mat4 t = glm::transpose(m);
        planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
        for (auto& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-6f);
    }
    bool Sees(const glm::vec3& c, float r) const {
        for (const auto& p : planes)
            if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
        return true;
    }
};

}  // namespace

SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() {
    if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
    if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
    if (particleVbo_) glDeleteBuffers(1, &particleVbo_);
    if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
}

bool SceneRenderer::Init() {
    using namespace shaders;
    bool ok = Lit(0, false, false).id() != 0;
    ok = ok && unlit_.Build("unlit", SurfaceVertex(), SurfaceFragment(), "#define UNLIT\n") &&
              outline_.Build("outline", SurfaceVertex(), SurfaceFragment(), "#define OUTLINE\n") &&
              monster_.Build("monster", SurfaceVertex(), SurfaceFragment(), "#define MONSTER\n") &&
              xray_.Build("xray", SurfaceVertex(), SurfaceFragment(), "#define XRAY\n") &&
              overlay_.Build("overlay", OverlayVertex(), OverlayFragment()) &&
              particle_.Build("particles", ParticleVertex(), ParticleFragment());
    if (!ok) return false;
    auto samplers = [](GlProgram& p) {
        p.Use();
        p.Set("uMainTex", 0);
        p.Set("uLightmap", 1);
    };
    for (GlProgram* p : {&unlit_, &outline_, &monster_, &xray_, &particle_}) samplers(*p);
    // The overlay quad covers 0..1 and the shader stretches it over the viewport.
    const float quad[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0};
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    const GLsizei stride = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    ready_ = true;
    return true;
}

void SceneRenderer::Clear(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool SceneRenderer::HasPlayerView(const Scene& scene) const {
    if (!scene.FindWithTag("Player")) return false;
    for (Camera* c : Camera::AllCameras(scene))
        if (!c->targetTexture && c->gameObject().CompareTag("MainCamera")) return true;
    return false;
}

void SceneRenderer::Draw(Scene& scene, int width, int height) {
    stats_ = {};
    Clear(width, height);
    if (!ready_) return;
    ++frameCount_;
    if (!figures_) figures_ = FigureRegistry::Make();
    frame_.Collect(scene, meshes_, figures_.get(), Time::time(), Time::deltaTime(), frameCount_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind clockwise seen from the front, and the view mirror keeps that on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    std::vector<Camera*> cameras = Camera::AllCameras(scene);
    // Pictures drawn into textures first, so the screen cameras can show them this frame.
    std::stable_partition(cameras.begin(), cameras.end(), [](const Camera* c) { return c->targetTexture != nullptr; });
    int sw = width, sh = height;
    unsigned screen = 0;
    if (renderScale_ < 0.999f) {
        sw = std::max(1, int(std::lround(float(width) * renderScale_)));
        sh = std::max(1, int(std::lround(float(height) * renderScale_)));
        screen = ScaledTarget(sw, sh);
        if (screen) {
            glBindFramebuffer(GL_FRAMEBUFFER, screen);
            glViewport(0, 0, sw, sh);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            sw = width;
            sh = height;
        }
    }
    for (Camera* c : cameras) DrawCamera(scene, *c, c->targetTexture ? 0 : screen, sw, sh);
    if (screen) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screen);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, sw, sh, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }

    if (frameCount_ % 300 == 0) {
        meshes_.Sweep();
        textures_.Sweep();
        if (figures_) figures_->Sweep(frameCount_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void SceneRenderer::SetRenderScale(float scale) { renderScale_ = std::clamp(scale, 0.5f, 1.0f); }

unsigned SceneRenderer::ScaledTarget(int width, int height) {
    if (!scaled_ || scaled_->width() != width || scaled_->height() != height) {
        scaled_ = RenderTexture::Make(width, height, 24);
        scaled_->name = "__screen";
        scaled_->Create();
    }
    const GpuTarget* t = textures_.Target(scaled_);
    return t ? t->fbo : 0;
}

void SceneRenderer::DrawCamera(Scene& scene, Camera& cam, unsigned screenFbo, int width, int height) {
    int tw = width, th = height;
    unsigned fbo = screenFbo;
    if (cam.targetTexture) {
        const GpuTarget* target = textures_.Target(cam.targetTexture);
        if (!target) return;  // released: the camera draws nothing until it is created again
        fbo = target->fbo;
        tw = target->width;
        th = target->height;
    }
    int vx = int(std::lround(cam.rect.x * float(tw))), vy = int(std::lround(cam.rect.y * float(th)));
    int vw = int(std::lround(cam.rect.width * float(tw))), vh = int(std::lround(cam.rect.height * float(th)));
    vx = std::clamp(vx, 0, tw);
    vy = std::clamp(vy, 0, th);
    vw = std::clamp(vw, 0, tw - vx);
    vh = std::clamp(vh, 0, th - vy);
    if (vw <= 0 || vh <= 0) return;
    ++stats_.cameras;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    glDepthMask(GL_TRUE);
    switch (cam.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClearColor(cam.backgroundColor.x, cam.backgroundColor.y, cam.backgroundColor.z, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }

    View v;
    v.camera = &cam;
    v.viewProj = cam.projectionMatrix() * cam.worldToCameraMatrix();
    v.position = cam.transform().position();
    v.aspectFix = {float(vh) / float(vw), 1.0f};
    const std::string& replacement = cam.replacementShader();
    if (!replacement.empty())
        v.look = NameHas(replacement, "XRay") || NameHas(replacement, "Xray") || NameHas(replacement, "Bag") ? Look::XRay : Look::Monster;

    {
        const Transform& ct = cam.transform();
        float strength = frame_.look().dark ? 0.45f : 1.1f;
        v.lantern.range = 9.0f;
        v.lantern.position = {ct.position() + ct.right() * 0.25f - ct.up() * 0.2f, 1.0f / (9.0f * 9.0f)};
        v.lantern.color = {glm::vec3(1.0f, 0.86f, 0.68f) * strength, 1.0f};
        v.lantern.direction = {0, 0, 0, -2.0f};
    }
    Frustum frustum(v.viewProj);
    // The bags' X-ray shows them through walls: it sees every room.
    if (v.look == Look::XRay) seen_.clear();
    else SeeCells(v);
    opaque_.clear();
    transparent_.clear();
    outlined_.clear();
    // Past the distance where the falloff leaves less than a 256th of a lit surface, it is
    // only the fog's colour (the camera's background): not drawn at all.
    const FrameLook& look = frame_.look();
    const float fogReach = v.look == Look::Normal && look.falloff && look.falloffFactor > 1e-3f
                               ? std::log(256.0f) / look.falloffFactor
                               : 0.0f;
    for (const DrawItem& item : frame_.items()) {
        if (!cam.DrawsLayer(item.layer)) continue;
        if (fogReach > 0.0f && item.style == SurfaceStyle::Lit &&
            glm::length(item.center - v.position) - item.radius > fogReach) {
            ++stats_.culled;
            continue;
        }
        // Behind walls: in a room the view does not reach, or outside the openings it
        // is seen through.
        if (item.cell >= 0 && item.cell < int(seen_.size()) && !SeenThroughOpenings(v, item)) {
            ++stats_.culled;
            continue;
        }
        // A first-person camera sits inside its own body.
        if (item.owner && cam.transform().IsChildOf(item.owner->transform)) continue;
        if (!frustum.Sees(item.center, item.radius)) {
            ++stats_.culled;
            continue;
        }
        if (v.look == Look::XRay || item.transparent)
            transparent_.push_back(&item);
        else
            opaque_.push_back(&item);
        if (item.outlineWidth > 0.0f && v.look == Look::Normal) outlined_.push_back(&item);
    }
    auto dist = [&](const DrawItem* i) { return glm::length(i->center - v.position) - i->radius * 0.5f; };
    // Near to far lets the depth test throw away hidden pixels before they are shaded.
    std::sort(opaque_.begin(), opaque_.end(), [&](auto* a, auto* b) { return dist(a) < dist(b); });
    std::sort(transparent_.begin(), transparent_.end(), [&](auto* a, auto* b) {
        if (a->queue != b->queue) return a->queue < b->queue;
        return dist(a) > dist(b);
    });

    DepthPrepass(v, opaque_);
    DrawItems(v, opaque_, false);
    DrawOutlines(v, outlined_);
    DrawItems(v, transparent_, true);
    DrawParticles(scene, v);
    DrawOverlays(cam);
    glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::DrawMesh(const DrawItem& item) {
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, item.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(size_t(item.firstIndex) * sizeof(uint32_t)));
}

bool SceneRenderer::SeenThroughOpenings(const View& v, const DrawItem& item) const {
    const glm::vec4& shown = seen_[size_t(item.cell)];
    if (shown.x >= shown.z) return false;
    glm::vec3 r(item.radius);
    glm::vec4 rect;
    return VisibilityCells::ScreenRect(v.viewProj, item.center - r, item.center + r, rect) &&
           VisibilityCells::Overlap(rect, shown);
}

void SceneRenderer::SeeCells(const View& v) {
    const VisibilityCells* cells = frame_.cells();
    if (cells) cells->See(v.viewProj, v.position, seen_);
    else seen_.clear();
}

GlProgram& SceneRenderer::ProgramFor(const DrawItem& item, Look look) {
    if (look == Look::Monster) return monster_;
    if (look == Look::XRay) return xray_;
    if (item.style == SurfaceStyle::Unlit) return unlit_;
    const auto& maps = frame_.lightmaps();
    bool lightmap = frame_.look().lightmaps && item.lightmap >= 0 && item.lightmap < int(maps.size());
    bool spots = false;
    for (int i = 0; i < item.lightCount; ++i) {
        int index = item.lights[size_t(i)];
        spots = spots || (index >= 0 && frame_.lights()[size_t(index)].direction.w > -1.5f);
    }
    return Lit(std::clamp(item.lightCount, 0, 4), spots, lightmap);
}

GlProgram& SceneRenderer::Lit(int lights, bool spots, bool lightmap) {
    auto& slot = lit_[size_t(lights * 4 + (spots ? 2 : 0) + (lightmap ? 1 : 0))];
    if (!slot) {
        slot = std::make_unique<GlProgram>();
        std::string defines = "#define LIT\n#define LIGHTS " + std::to_string(lights) + "\n";
        if (spots) defines += "#define SPOTS\n";
        if (lightmap) defines += "#define LIGHTMAP\n";
        if (slot->Build("lit", shaders::SurfaceVertex(), shaders::SurfaceFragment(), defines)) {
            slot->Use();
            slot->Set("uMainTex", 0);
            slot->Set("uLightmap", 1);
        }
    }
    return *slot;
}

void SceneRenderer::SetFrameUniforms(GlProgram& p, const View& v) {
    const FrameLook& l = frame_.look();
    p.Set("uViewProj", v.viewProj);
    p.Set("uCamPos", v.position);
    p.Set("uAmbient", l.ambient);
    p.Set("uLook", glm::vec4(l.falloffFactor, l.desaturation, l.brightness, l.falloff ? 1.0f : 0.0f));
    p.Set("uFalloffColor", l.falloffColor);
    p.Set("uBright", l.bright);
    p.Set("uAspectFix", v.aspectFix);
}

void SceneRenderer::SetItemUniforms(GlProgram& p, const DrawItem& item, const View& v) {
    p.Set("uModel", item.model);
    p.Set("uNormalMat", glm::mat3(glm::transpose(glm::inverse(item.model))));
    p.Set("uColor", item.color);
    p.Set("uTexST", item.texST);
    p.Set("uWorldUV", item.worldUV);
    p.Set("uEmission", item.emission);
    p.Set("uAlpha", 1.0f);
    glm::vec4 pos[4], col[4], dir[4];
    const auto& lights = frame_.lights();
    for (int i = 0; i < item.lightCount; ++i) {
        int index = item.lights[size_t(i)];
        const LightData& l = index == RenderItems::kLantern ? v.lantern : lights[size_t(index)];
        pos[i] = l.position;
        col[i] = l.color;
        dir[i] = l.direction;
    }
    p.SetArray("uLightPos", pos, item.lightCount);
    p.SetArray("uLightColor", col, item.lightCount);
    p.SetArray("uLightDir", dir, item.lightCount);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(item.texture));
    const auto& maps = frame_.lightmaps();
    bool lightmap = frame_.look().lightmaps && item.lightmap >= 0 && item.lightmap < int(maps.size());
    if (lightmap) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(maps[size_t(item.lightmap)]));
        glActiveTexture(GL_TEXTURE0);
    }
}

void SceneRenderer::DrawItems(const View& v, std::vector<const DrawItem*>& list, bool transparent) {
    if (list.empty()) return;
    if (transparent) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        if (v.look == Look::XRay) {
            // Bags seen through walls: nothing hides them and they glow.
            glDisable(GL_DEPTH_TEST);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
    } else {
        // The depth pass has laid down the depth already: shading only reads it.
        glDepthMask(GL_FALSE);
    }
    GlProgram* current = nullptr;
    for (const DrawItem* item : list) {
        GlProgram& p = ProgramFor(*item, v.look);
        if (&p != current) {
            p.Use();
            SetFrameUniforms(p, v);
            current = &p;
        }
        SetItemUniforms(p, *item, v);
        DrawMesh(*item);
        ++stats_.draws;
        stats_.triangles += item->indexCount / 3;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::DepthPrepass(const View& v, const std::vector<const DrawItem*>& list) {
    if (list.empty()) return;
    // Depth first with the cheapest program: the full shading then runs once a pixel,
    // where software GL spends most of a frame.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    outline_.Use();
    SetFrameUniforms(outline_, v);
    outline_.Set("uOutline", 0.0f);
    for (const DrawItem* item : list) {
        outline_.Set("uModel", item->model);
        DrawMesh(*item);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void SceneRenderer::DrawOutlines(const View& v, const std::vector<const DrawItem*>& list) {
    if (list.empty()) return;
    // The back faces, pushed out: only a rim shows around the surface already drawn.
    glCullFace(GL_FRONT);
    outline_.Use();
    SetFrameUniforms(outline_, v);
    for (const DrawItem* item : list) {
        SetItemUniforms(outline_, *item, v);
        outline_.Set("uOutline", item->outlineWidth);
        outline_.Set("uOutlineColor", item->outlineColor);
        DrawMesh(*item);
        ++stats_.draws;
    }
    glCullFace(GL_BACK);
}

void SceneRenderer::DrawParticles(Scene& scene, const View& v) {
    const Transform& ct = v.camera->transform();
    glm::vec3 right = ct.right(), up = ct.up();
    bool any = false;
    for (ParticleSystem* ps : scene.FindObjectsOfType<ParticleSystem>()) {
        if (!ps->enabled() || ps->particles().empty() || !v.camera->DrawsLayer(ps->gameObject().layer)) continue;
        particleScratch_.clear();
        for (const auto& pt : ps->particles()) {
            glm::vec3 r = right * (pt.size * 0.5f), u = up * (pt.size * 0.5f);
            const glm::vec3 corners[4] = {pt.position - r - u, pt.position + r - u, pt.position + r + u, pt.position - r + u};
            const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int idx : {0, 1, 2, 0, 2, 3}) {
                const glm::vec3& c = corners[idx];
                particleScratch_.insert(particleScratch_.end(), {c.x, c.y, c.z, uvs[idx].x, uvs[idx].y, pt.color.x,
                                                                 pt.color.y, pt.color.z, pt.color.w});
            }
        }
        if (!any) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            glDisable(GL_CULL_FACE);
            particle_.Use();
            SetFrameUniforms(particle_, v);
            glBindVertexArray(particleVao_);
            glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
            any = true;
        }
        const Material* m = ps->material.get();
        bool additive = m && NameHas(m->shader, "Additive");
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        particle_.Set("uColor", m ? m->color : glm::vec4(1.0f));
        particle_.Set("uTextured", m && !m->mainTexture.empty() ? 1.0f : 0.0f);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(m ? m->mainTexture : std::string()));
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleScratch_.size() * sizeof(float)), particleScratch_.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(particleScratch_.size() / 9));
        ++stats_.draws;
    }
    if (any) {
        glEnable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

void SceneRenderer::DrawOverlays(const Camera& cam) {
    for (ScreenOverlay* o : cam.gameObject().GetComponents<ScreenOverlay>()) {
        if (!o->enabled() || !o->material || o->material->color.w <= 0.0f) continue;
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        overlay_.Use();
        overlay_.Set("uColor", o->material->color);
        glBindVertexArray(quadVao_);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        ++stats_.draws;
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        glEnable(GL_DEPTH_TEST);
    }
}

}  // namespace ocels
