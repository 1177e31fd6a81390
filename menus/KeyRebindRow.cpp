/*
 * Runs one row as a small state machine: Listen starts the wait, Update polls for a press and
 * stores it through DesktopSettings, and Stop ends the wait. listening_ and stoppedFrame_ are
 * shared by all rows, so Busy answers for the whole window. Show redraws the row from the current
 * bindings.
 */
#include "menus/KeyRebindRow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/KeyBindings.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "rules/DesktopSettings.h"

namespace ocels {

void KeyRebindRow::OnEnable() { Show(); }

void KeyRebindRow::OnDisable() {
    // A row disabled in mid-wait must give back its count, or Busy would stay true.
    if (waiting_ != Waiting::Nothing) Stop();
}

bool KeyRebindRow::Busy() { return listening_ > 0 || stoppedFrame_ == static_cast<long long>(Time::frameCount()); }

// Call it just while waiting: the count goes down without a check.
void KeyRebindRow::Stop() {
    waiting_ = Waiting::Nothing;
    --listening_;
    stoppedFrame_ = static_cast<long long>(Time::frameCount());
}

void KeyRebindRow::Listen(Waiting what) {
    // The count changes on entering or leaving a wait; going from Key to Pad leaves it alone.
    if (waiting_ == Waiting::Nothing && what != Waiting::Nothing) ++listening_;
    if (waiting_ != Waiting::Nothing && what == Waiting::Nothing) --listening_;
    waiting_ = what;
    // Only what is pressed from now on counts (not the click that asked).
    KeyBindings::TakeKeyPress();
    KeyBindings::TakePadPress();
    Show();
}

void KeyRebindRow::Update() {
    if (waiting_ == Waiting::Nothing) {
        // Another row's change may have made or ended a conflict here.
        Show();
        return;
    }
    if (Input::GetKeyDown("Escape")) {
        Stop();
        KeyBindings::TakeKeyPress();
        Show();
        return;
    }
    // Both are taken whichever one is awaited, so a pad press made during a key wait is dropped,
    // not kept for later.
    std::string key = KeyBindings::TakeKeyPress();
    std::string pad = KeyBindings::TakePadPress();
    if (waiting_ == Waiting::Key && !key.empty() && key != "Escape" && KeyBindings::IsKeyName(key)) {
        DesktopSettings::Set(DesktopSettings::KeyOption(action), key);
        Stop();
    } else if (waiting_ == Waiting::Pad && !pad.empty()) {
        DesktopSettings::Set(DesktopSettings::PadOption(action), pad);
        Stop();
    }
    Show();
}

void KeyRebindRow::Show() {
    const KeyAction* a = KeyBindings::Find(action);
    if (!a) return;
    const std::string prompt = Localization::Get("PressAKey");
    if (keyButton) keyButton->label = waiting_ == Waiting::Key ? prompt : a->key;
    if (padButton) padButton->label = waiting_ == Waiting::Pad ? prompt : a->padButton.empty() ? "-" : a->padButton;
    if (conflictLabel) {
        std::string text;
        for (const auto& other : KeyBindings::Conflicts(action)) {
            const KeyAction* o = KeyBindings::Find(other);
            // The heading goes before the first name and a comma before the later ones; with no
            // conflict the text stays empty and clears the label.
            text += (text.empty() ? Localization::Get("KeyConflict") : std::string(", ")) +
                    (o ? Localization::Get(o->term) : other);
        }
        if (conflictLabel->text != text) conflictLabel->text = text;
    }
}

}  // namespace ocels
