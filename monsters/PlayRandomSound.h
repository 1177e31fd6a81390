#pragma once
// An ambient sound emitter: plays its group at its own place every `interval` seconds.
// With `bn` set it also switches on the footstep effects of its object after a second.
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class PlayRandomSound : public Component {
    OCELS_COMPONENT(PlayRandomSound)
public:
    std::string variationName;  // set in the scene: the sound group
    int interval = 10;          // set in the scene: whole seconds between sounds
    bool bn = false;            // switch the footsteps on

    // Starts the footstep switch again.
    void playesound();

protected:
    void OnEnable() override;

private:
    Task Footsteps();
    Task Emit();

    TaskHandle footsteps_;
};

}  // namespace ocels
