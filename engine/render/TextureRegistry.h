#pragma once
// Every texture name the game uses, process-wide. Materials refer to textures by name.
#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace ocels {

class TextureRegistry {
public:
    // Adds or replaces a texture by its name; replacing bumps its revision.
    static Texture& Register(Texture texture);
    // Registers a texture of that size with no pixels of its own.
    static Texture& Register(std::string name, int width, int height,
                             FilterMode filter = FilterMode::Bilinear);
    // Sets the pixels of a texture (created if needed); false when the size and data disagree.
    static bool SetPixels(std::string_view name, int width, int height, std::vector<uint8_t> rgba);
    // Null when no texture has that name.
    static const Texture* Find(std::string_view name);
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    static bool Remove(std::string_view name);
    static std::vector<std::string> Names();
    // Forgets everything (tests).
    static void Clear();
};

}  // namespace ocels
