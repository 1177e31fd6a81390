#pragma once
// Places the level's two skulls: one of two prepared pairs (a Charlie and a Rizuzi skull
// each) is shown at random, and the level's lines say whether each kind is still to find.
#include "engine/core/Component.h"

#include <array>
#include <string>

namespace ocels {

class GameObject;
class Text;

class Randomskull : public Component {
    OCELS_COMPONENT(Randomskull)
public:
    GameObject* ch = nullptr;   // first pair: Charlie skull
    GameObject* kr = nullptr;   // first pair: Rizuzi skull
    GameObject* ch2 = nullptr;  // second pair
    GameObject* kr2 = nullptr;
    Text* charly = nullptr;     // "0/1" while the Charlie skull waits, "1/1" once taken
    Text* krs = nullptr;
    bool ran = false;           // preset: keep the pairs as the scene has them
    std::string effect = "ocel";  // the pick-up sound (a variation of "fx")
    // A level file names ch, kr, ch2 and kr2 instead; they are found when the level starts.
    std::array<std::string, 4> names;

    // Draws the pair to show (1 or 2).
    void Place(int pair);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace ocels
