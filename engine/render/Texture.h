#pragma once
// A named texture: the size and sampling of a picture. Most pictures are the renderer's
// business (procedural or from files); runtime ones (a photo the player chose) carry
// their pixels so the renderer can upload them.
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ocels {

enum class TextureWrap { Repeat, Clamp };

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;
    std::vector<uint8_t> rgba;   // width * height * 4 bytes, or empty when the renderer makes it
    uint64_t revision = 0;       // bumped whenever the pixels change
};

}  // namespace ocels
