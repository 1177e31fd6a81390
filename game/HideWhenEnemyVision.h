#pragma once
// A HUD button that fades out while the view is the monster's: its images and text go
// off and it takes no taps until the view ends.
#include "engine/core/Component.h"

#include <vector>

namespace ocels {

class Button;
class Image;
class Text;

class HideWhenEnemyVision : public Component {
    OCELS_COMPONENT(HideWhenEnemyVision)
public:
    std::vector<Image*> imagesToHide;  // set in the scene
    Text* textToHide = nullptr;        // set in the scene; may be absent
    Button* button = nullptr;          // the button on this object (required)

protected:
    void Awake() override;

private:
    void SetShown(bool shown);
};

}  // namespace ocels
