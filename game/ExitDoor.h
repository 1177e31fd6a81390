#pragma once
// The level's way out. With enough bags it records the time, posts WIN and leaves the
// level (through the story outro after a standard game against one of the three full
// monsters, else through the transit scene); without, it says what is missing. In the
// Endless mode there is no way out.
#include "props/Interactable.h"

namespace ocels {

class ExitDoor : public Interactable {
    OCELS_COMPONENT(ExitDoor)
public:
    bool prison = false;  // set on the exit of the first-run Prison level

    // Leaves the level when the bags allow it.
    void Clicked() override;
    bool AnswersMousePress() const override { return true; }

protected:
    // A direct press on the Prison exit goes straight to the menu.
    void OnMouseDown() override;
};

}  // namespace ocels
