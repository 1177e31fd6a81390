/*
 * Ties a drop-down to GlobalState::difficulty in both directions. Enabling refills the entries and
 * shows the stored value; a pick arrives through the listener added in Awake, is stored and then
 * reported. Entry numbers are cast directly to Difficulty, so the entries and the enum must keep
 * the same order.
 */
#include "menus/SetDifficulty.h"

#include "engine/core/Localization.h"
#include "rules/GlobalState.h"
#include "services/CustomEvents.h"

namespace ocels {

namespace {
// Has to equal the number of entries that SetOptions adds.
constexpr int kEntries = 5;
// Normal's place in that list, counted from zero; an out-of-range value such as 7 is shown as this
// entry.
constexpr int kNormalEntry = 2;
}  // namespace

void SetDifficulty::Awake() {
    if (dropdown) dropdown->onValueChanged.push_back([this](int choice) { ChangeDifficulty(choice); });
}

void SetDifficulty::OnEnable() { SetOptions(); }

void SetDifficulty::SetOptions() {
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions({Localization::Get("DifficultyCasual"), Localization::Get("DifficultyEasy"),
                          Localization::Get("DifficultyNormal"), Localization::Get("DifficultyHard"),
                          Localization::Get("DifficultyNightmare")});
    // Showing the current choice is not the player picking one: no change is reported.
    dropdown->SetValueWithoutNotify(EnumToInt(GlobalState::difficulty));
}

void SetDifficulty::ChangeDifficulty(int choice) {
    GlobalState::difficulty = IntToEnum(choice);
    CustomEvents::SendEvent("Difficulty changed", {"Name", ToString(GlobalState::difficulty)});
}

int SetDifficulty::EnumToInt(Difficulty difficulty) {
    int value = static_cast<int>(difficulty);
    return value >= 0 && value < kEntries ? value : kNormalEntry;
}

Difficulty SetDifficulty::IntToEnum(int difficultyInt) {
    return difficultyInt >= 0 && difficultyInt < kEntries ? static_cast<Difficulty>(difficultyInt) : Difficulty::Normal;
}

}  // namespace ocels
