#pragma once
// The difficulty drop-down of the menu: five localised entries, Casual to Nightmare,
// showing the selected difficulty; picking one changes the selection.
#include "engine/core/Component.h"
#include "engine/core/Widgets.h"
#include "rules/Enumerations.h"

namespace ocels {

class SetDifficulty : public Component {
    OCELS_COMPONENT(SetDifficulty)
public:
    Dropdown* dropdown = nullptr;  // set in the scene

    // Fills the drop-down and selects the current difficulty (Normal for a stray value).
    void SetOptions();
    // The player picked entry `choice`: selects that difficulty and reports it.
    void ChangeDifficulty(int choice);
    // Entry number of a difficulty; anything outside Casual..Nightmare gives Normal's entry.
    static int EnumToInt(Difficulty difficulty);
    // Difficulty of an entry number; anything outside 0..4 gives Normal.
    static Difficulty IntToEnum(int difficultyInt);

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace ocels
