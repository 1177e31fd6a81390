#pragma once
// The checks that refuse a level whose mechanisms could not work: a portrait puzzle
// without its four sketches, its four portraits or its wardrobe; a portal with no exit to
// throw the player to; map fragments without the map they belong to.
namespace ocels {

class MechanismLevelChecks {
public:
    MechanismLevelChecks() = delete;

    static void Register();
};

}  // namespace ocels
