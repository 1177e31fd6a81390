#pragma once
// One of the four pieces of the safe's code, lying somewhere in the level (objects tagged
// "SafeFragment"; the safe chooses which four are out). Taking it tells the safe.
#include "props/Interactable.h"

namespace ocels {

class SafeCode : public Interactable {
    OCELS_COMPONENT(SafeCode)
public:
    void Clicked() override;
    bool AnswersMousePress() const override { return true; }
};

}  // namespace ocels
