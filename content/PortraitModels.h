#pragma once
// The four portraits of the Mansion's family and the sketches that show them: the father,
// the younger son, the elder son and the mother (0 to 3). Each sitter has their own face,
// hair and clothes, and their sketch draws the same sitter in pencil on a sheet of paper,
// with the clothes' colour as the one touch of colour, so a player can match the two.
// Both face +z with their back at z = 0; a portrait's frame (0.9 tall) is centred at y = 0.45, a
// sketch's sheet at y = 0.2. Register() also puts them in the engine's ModelRegistry as
// "PortraitFather", "SketchFather", "PortraitYounger", ... "SketchMother".
#include "engine/render/Mesh.h"

#include <memory>

namespace ocels {

class PortraitModels {
public:
    static constexpr int kSitters = 4;

    // Shared meshes, built on first use; `sitter` is taken modulo 4.
    static std::shared_ptr<Mesh> Portrait(int sitter);
    static std::shared_ptr<Mesh> Sketch(int sitter);
    static void Register();
};

}  // namespace ocels
