#pragma once
// Where the player's photo sits on the custom monster's mask, and where the photo is
// kept. The editor in the menu sets the placement; the level reads it. The placement
// lives until the program ends; the picture file stays between runs.
#include <glm/glm.hpp>

#include <string>

namespace ocels {

// The photo's placement: translation and scale of its texture on the mask.
struct MaskUVConfig {
    float xTranslation = 0.0f;
    float yTranslation = 0.0f;
    float xScale = 1.0f;
    float yScale = 1.0f;

    // The texture offset that centres the scaled photo on the translation.
    glm::vec2 Offset() const { return {xTranslation - xScale * 0.5f + 0.5f, yTranslation - yScale * 0.5f + 0.5f}; }
    glm::vec2 Scale() const { return {xScale, yScale}; }
};

class CustomRizuziSettings {
public:
    CustomRizuziSettings() = delete;

    static constexpr const char* kMaskFileName = "ocels_custom_mask.png";

    static inline MaskUVConfig TextureUVConfig;

    // The mask file in the data folder: "{folder}/ocels_custom_mask.png".
    static std::string Path();
};

}  // namespace ocels
