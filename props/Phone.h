#pragma once
// The telephone's corner: a player who lingers in it for 15 s in a standard game against
// Rizuzi hears the telephone ring, and its handset can then be picked up (Call). Walking
// away cancels the ring still to come and puts the handset out of reach. It rings at most
// once a game: after the message it stays silent.
#include "engine/core/Component.h"

namespace ocels {

class Collider;

class Phone : public Component {
    OCELS_COMPONENT(Phone)
public:
    static constexpr float kRingAfter = 15.0f;

    TaskHandle callCoroutine;
    Collider* phoneCollider = nullptr;  // set in the scene: the handset's
    bool firstTime = true;

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Task Ring();
};

}  // namespace ocels
