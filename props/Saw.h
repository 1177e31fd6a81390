#pragma once
// The saw that cuts the boards off the secret room (objects tagged "Saw"; the secret
// room's door chooses which one lies out).
#include "props/Interactable.h"

namespace ocels {

class Saw : public Interactable {
    OCELS_COMPONENT(Saw)
public:
    void Clicked() override;
    bool AnswersMousePress() const override { return true; }
};

}  // namespace ocels
