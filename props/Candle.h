#pragma once
// A candle the player can blow out; it lights again by itself 3.5 s later.
#include "props/Interactable.h"

namespace ocels {

class ParticleSystem;

class Candle : public Interactable {
    OCELS_COMPONENT(Candle)
public:
    bool isBlown = false;
    ParticleSystem* fire = nullptr;  // set in the scene: the flame

    void Clicked() override;

private:
    Task BlowOut();
};

}  // namespace ocels
