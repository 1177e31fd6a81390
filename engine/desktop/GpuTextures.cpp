#include "engine/desktop/GpuTextures.h"

#include "engine/core/Log.h"
#include "engine/desktop/ProceduralTextures.h"
#include "engine/render/TextureRegistry.h"

#include <GL/glew.h>

namespace ocels {

namespace {

void Upload(unsigned id, int w, int h, const uint8_t* rgba, FilterMode filter, TextureWrap wrap) {
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    GLint mode = wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    if (filter == FilterMode::Point) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    } else {
        glGenerateMipmap(GL_TEXTURE_2D);
        // Nearest mip level: nearly as smooth as trilinear and cheaper on software GL.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
}

}  // namespace

GpuTextures::~GpuTextures() {
    for (auto& [name, t] : named_) glDeleteTextures(1, &t.id);
    for (auto& [id, t] : targets_) FreeTarget(t.gpu);
    if (white_) glDeleteTextures(1, &white_);
}

unsigned GpuTextures::white() {
    if (!white_) {
        glGenTextures(1, &white_);
        const uint8_t px[4] = {255, 255, 255, 255};
        Upload(white_, 1, 1, px, FilterMode::Point, TextureWrap::Repeat);
    }
    return white_;
}

unsigned GpuTextures::Get(std::string_view name) {
    if (name.empty()) return white();
    // A render texture's picture first: the pixel mode's quad shows one.
    for (auto& [id, t] : targets_)
        if (t.name == name && t.gpu.color) return t.gpu.color;
    auto [it, fresh] = named_.try_emplace(std::string(name));
    Named& n = it->second;
    const Texture* reg = TextureRegistry::Find(name);
    uint64_t revision = reg ? reg->revision : 0;
    if (!fresh && n.revision == revision) return n.id;
    if (!n.id) glGenTextures(1, &n.id);
    n.revision = revision;
    if (reg && !reg->rgba.empty() && reg->rgba.size() == size_t(reg->width) * size_t(reg->height) * 4) {
        Upload(n.id, reg->width, reg->height, reg->rgba.data(), reg->filterMode, reg->wrap);
    } else {
        GeneratedTexture g = ProceduralTextures::Generate(name);
        Upload(n.id, g.width, g.height, g.rgba.data(), reg ? reg->filterMode : FilterMode::Bilinear,
               reg ? reg->wrap : TextureWrap::Repeat);
    }
    return n.id;
}

void GpuTextures::FreeTarget(GpuTarget& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    t = GpuTarget{};
}

const GpuTarget* GpuTextures::Target(const std::shared_ptr<RenderTexture>& rt) {
    if (!rt) return nullptr;
    auto& t = targets_[rt->id()];
    t.name = rt->name;
    if (!rt->IsCreated()) {
        FreeTarget(t.gpu);
        return nullptr;
    }
    if (t.gpu.fbo && t.generation == rt->generation() && t.gpu.width == rt->width() && t.gpu.height == rt->height())
        return &t.gpu;
    FreeTarget(t.gpu);
    t.source = rt;
    t.generation = rt->generation();
    GpuTarget& g = t.gpu;
    g.width = rt->width();
    g.height = rt->height();
    glGenTextures(1, &g.color);
    glBindTexture(GL_TEXTURE_2D, g.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g.width, g.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLint filter = rt->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &g.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.color, 0);
    if (rt->depthBits() > 0) {
        glGenRenderbuffers(1, &g.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, rt->depthBits() > 16 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16,
                              g.width, g.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, rt->depthBits() > 16 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                                  GL_RENDERBUFFER, g.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warn("render texture '" + rt->name + "' could not be made");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        FreeTarget(g);
        return nullptr;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return &g;
}

void GpuTextures::Sweep() {
    for (auto it = targets_.begin(); it != targets_.end();) {
        auto rt = it->second.source.lock();
        if (!rt || !rt->IsCreated()) {
            FreeTarget(it->second.gpu);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace ocels
