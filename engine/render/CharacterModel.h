#pragma once
// An articulated figure drawn in place of a mesh: a monster or a player body. `kind` names
// the figure ("Rizuzi", "Charlie", "Dog", "Custom", another monster kind, or a player
// character such as "female" or "Knight"); the desktop renderer builds it from parts and
// poses it each frame from the Animator on the same object (its state and time, "die" and
// the other bools) and from how fast the object moves. Headless runs keep only the data.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace ocels {

class CharacterModel : public Component {
    OCELS_COMPONENT(CharacterModel)
public:
    CharacterModel() = default;
    explicit CharacterModel(std::string k) : kind(std::move(k)) {}

    std::string kind;
    float height = 1.8f;          // metres, feet at the object's origin
    glm::vec4 tint{1.0f};         // multiplies the figure's own colours (alpha too)
    std::string faceTexture;      // a texture on the face (the custom monster's photo), or empty
    // Reads the global "_CharlieTransparency" as its opacity (0 hidden, 0.6 fully shown).
    bool seeThrough = false;
};

}  // namespace ocels
