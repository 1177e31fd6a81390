#pragma once
// An off-screen picture a camera draws into. Headless runs only keep its description;
// the desktop renderer creates the GPU target when the texture is created and frees it
// when released.
#include <cstdint>
#include <memory>
#include <string>

namespace ocels {

enum class FilterMode { Point, Bilinear, Trilinear };

class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits = 16);

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    int depthBits() const { return depthBits_; }
    FilterMode filterMode = FilterMode::Bilinear;

    // Makes the texture usable; a no-op when created already. False for a zero size.
    bool Create();
    // Frees it; cameras that still target it draw nothing until it is created again.
    void Release();
    bool IsCreated() const { return created_; }
    // Changes the size; only while not created (like the usual engine).
    bool SetSize(int width, int height);

    // Distinct per texture, so the renderer can key its GPU objects.
    uint64_t id() const { return id_; }
    // Counts Create calls, so a renderer sees a release followed by a new create.
    uint64_t generation() const { return generation_; }

    static std::shared_ptr<RenderTexture> Make(int width, int height, int depthBits = 16) {
        return std::make_shared<RenderTexture>(width, height, depthBits);
    }

private:
    int width_, height_, depthBits_;
    bool created_ = false;
    uint64_t id_;
    uint64_t generation_ = 0;
};

}  // namespace ocels
