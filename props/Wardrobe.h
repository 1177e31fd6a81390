#pragma once
// A wardrobe door opens once, on the first tap, and never closes: it turns by `angle`
// about its hinge over a second and leaves the tappable layer, so what stands inside can
// be taken from then on. What stands inside does not turn with it.
#include "props/Hinge.h"
#include "props/Interactable.h"

namespace ocels {

class Wardrobe : public Interactable {
    OCELS_COMPONENT(Wardrobe)
public:
    static constexpr float kOpenSeconds = 1.0f;

    // Set in the scene.
    int angle = -90;  // degrees
    Hinge hinge;      // the edge it turns about

    void Clicked() override;

protected:
    void Awake() override;
};

}  // namespace ocels
