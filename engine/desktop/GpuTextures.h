#pragma once
// GL textures by name: pictures with pixels from the TextureRegistry (re-uploaded when
// their revision changes), procedural ones for names without pixels, and the colour
// buffers of render textures, so a material can show what a camera drew.
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ocels {

struct GpuTarget {
    unsigned fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
};

class GpuTextures {
public:
    GpuTextures() = default;
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    // The texture for a material slot; a white one for an empty name.
    unsigned Get(std::string_view name);
    unsigned white();

    // The framebuffer of a render texture, made or remade as its description says; null
    // while the texture is not created. Its colour buffer answers Get(texture->name).
    const GpuTarget* Target(const std::shared_ptr<RenderTexture>& texture);
    // Frees targets whose render textures are gone or released.
    void Sweep();

private:
    struct Named {
        unsigned id = 0;
        uint64_t revision = ~uint64_t(0);
    };
    struct Target_ {
        std::weak_ptr<RenderTexture> source;
        uint64_t generation = 0;
        std::string name;
        GpuTarget gpu;
    };
    static void FreeTarget(GpuTarget& t);
    std::unordered_map<std::string, Named> named_;
    std::unordered_map<uint64_t, Target_> targets_;
    unsigned white_ = 0;
};

}  // namespace ocels
