#pragma once
// A piano that sounds a note when tapped (a random one of the "Piano" group).
#include "props/Interactable.h"

namespace ocels {

class Piano : public Interactable {
    OCELS_COMPONENT(Piano)
public:
    static constexpr float kNoteHold = 0.2f;

    void Clicked() override;

private:
    Task Release();
};

}  // namespace ocels
