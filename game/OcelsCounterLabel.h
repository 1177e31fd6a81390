#pragma once
// The HUD's count of ocels (with the invitation to get more when none is left) and of
// the Dog's meat.
#include "engine/core/Component.h"

namespace ocels {

class Image;
class Text;

class OcelsCounterLabel : public Component {
    OCELS_COMPONENT(OcelsCounterLabel)
public:
    // Set in the scene.
    Text* labelOcels = nullptr;
    Text* labelMeat = nullptr;
    Image* addMoreOcelsImage = nullptr;
    Image* addMoreOcelsBackground = nullptr;
    int meatCounter = 0;

    // Shows the stock (observer of UPDATE_OCELS_COUNTER).
    void UpdateOcels();

protected:
    void Awake() override;

private:
    void ChangeMeat(int by);
};

}  // namespace ocels
