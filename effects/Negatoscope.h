#pragma once
// An X-ray viewer on a wall: its picture glows differently when the lights go out.
#include "effects/BlackoutHandler.h"

#include <memory>
#include <string>

namespace ocels {

class Material;

class Negatoscope : public BlackoutHandler {
    OCELS_COMPONENT(Negatoscope)
public:
    std::shared_ptr<Material> negatoscope;  // set in the scene: the viewer's screen
    std::string lightTexture;               // set in the scene: texture names
    std::string darkTexture;

    void On() override;
    void Off() override;
};

}  // namespace ocels
