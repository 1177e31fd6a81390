#pragma once
// A ghost model whose animations are played by name, from animation events or the
// scene's bindings.
#include "engine/core/Component.h"

#include <string_view>
#include <vector>

namespace ocels {

class Animator;

class Ghost : public Component {
    OCELS_COMPONENT(Ghost)
public:
    std::vector<Animator*> myanimator;

    void Idle() { PlayAll("Idle2"); }
    void Hitanim() { PlayAll("Hit"); }
    void Lookrightanim() { PlayAll("LookRight"); }
    void Lookleftanim() { PlayAll("LookLeft"); }
    void Rotateleft() { PlayAll("RoatetLeft"); }
    void Rotateright() { PlayAll("RotateRight"); }
    void run() { PlayAll("Run"); }
    void attack() { PlayAll("Attack"); }
    void wierd() { PlayAll("Weird"); }

private:
    void PlayAll(std::string_view state);
};

}  // namespace ocels
