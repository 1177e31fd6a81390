#pragma once
// The telephone's handset: the first time it is picked up it plays the message on the
// line; the next time it is put down, and out of reach for good.
#include "props/Interactable.h"

namespace ocels {

class Phone;

class Call : public Interactable {
    OCELS_COMPONENT(Call)
public:
    Phone* phone = nullptr;  // set in the scene
    bool firstTime = true;

    void Clicked() override;
};

}  // namespace ocels
