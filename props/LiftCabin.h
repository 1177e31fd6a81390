#pragma once
// The lift's cabin. It rides to the stop its animator's parameter names ("1", "2" or "3",
// set by the Lift) in kTravel seconds whatever the distance, and takes with it whoever
// stands on its floor. With no stop named it stays where it is.
#include "engine/core/Component.h"

#include <array>

namespace ocels {

class Animator;

class LiftCabin : public Component {
    OCELS_COMPONENT(LiftCabin)
public:
    static constexpr float kTravel = 4.0f;  // seconds; the landing door opens 4.2 s after the start

    Animator* anim = nullptr;        // set in the scene: the cabin's own animator
    std::array<float, 3> stops{};    // world height of the cabin floor at stops 1, 2 and 3
    float halfWidth = 1.1f;          // the floor's half size, across and deep
    float halfDepth = 1.1f;

    // The stop it is riding to or standing at, 0 before its first ride.
    int stop() const { return stop_; }

protected:
    void Update() override;

private:
    // Moves the player up or down with the floor when they stand on it.
    void Carry(float rise);

    int stop_ = 0;
    float speed_ = 0.0f;
};

}  // namespace ocels
