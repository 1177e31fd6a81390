/*
 * Holds one process-wide table of actions and translates physical presses into the key names the
 * game reads. Bind and BindPad edit the table in place after checking the name against a fixed
 * list, and GameKeysFor and GameKeysForPad read it on each call, so a rebind takes effect at the
 * next lookup. Conflicts only reports shared bindings; binding itself does not refuse them.
 */
#include "engine/core/KeyBindings.h"

#include <algorithm>
#include <utility>

namespace ocels {

namespace {

std::vector<KeyAction> Defaults() {
    // Field order is name, term, gameKey, key, padButton. gameKey and key start out equal; only
    // key changes on a rebind.
    return {
        {"Forward", "ActionForward", "W", "W", ""},
        {"Back", "ActionBack", "S", "S", ""},
        {"Left", "ActionLeft", "A", "A", ""},
        {"Right", "ActionRight", "D", "D", ""},
        {"Sprint", "ActionSprint", "LeftShift", "LeftShift", "LeftShoulder"},
        {"MonsterView", "ActionMonsterView", "Q", "Q", "Y"},
        {"Map", "ActionMap", "M", "M", "Back"},
        {"Car", "ActionCar", "F", "F", "X"},
    };
}

// Builds the 64 bindable names: 26 letters, 10 digits, F1 to F12 and 16 others. A name absent
// here, such as "Escape", cannot be bound but can still reach the game as itself.
std::vector<std::string> MakeKeyNames() {
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) names.emplace_back(1, c);
    for (int i = 1; i <= 12; ++i) names.push_back("F" + std::to_string(i));
    for (const char* k : {"Space", "Return", "Tab", "Backspace", "LeftShift", "RightShift", "LeftControl",
                          "RightControl", "LeftAlt", "RightAlt", "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
                          "Mouse1", "Mouse2"})
        names.emplace_back(k);
    return names;
}

}  // namespace

std::vector<KeyAction>& KeyBindings::Table() {
    static std::vector<KeyAction> table = Defaults();
    return table;
}

const std::vector<KeyAction>& KeyBindings::Actions() { return Table(); }

// The pointer leads into the live table: it shows later rebinds, but ResetDefaults replaces the
// elements and leaves it dangling.
const KeyAction* KeyBindings::Find(std::string_view action) {
    for (const auto& a : Table())
        if (a.name == action) return &a;
    return nullptr;
}

const std::vector<std::string>& KeyBindings::KeyNames() {
    static const std::vector<std::string> names = MakeKeyNames();
    return names;
}

const std::vector<std::string>& KeyBindings::PadButtonNames() {
    static const std::vector<std::string> names{"B", "X", "Y", "Back", "LeftShoulder", "RightShoulder",
                                                "LeftStick", "RightStick", "DPadUp", "DPadDown",
                                                "DPadLeft", "DPadRight"};
    return names;
}

bool KeyBindings::IsKeyName(std::string_view key) {
    const auto& n = KeyNames();
    return std::find(n.begin(), n.end(), key) != n.end();
}

bool KeyBindings::IsPadButtonName(std::string_view button) {
    const auto& n = PadButtonNames();
    return std::find(n.begin(), n.end(), button) != n.end();
}

bool KeyBindings::Bind(std::string_view action, std::string_view key) {
    if (!IsKeyName(key)) return false;
    for (auto& a : Table())
        if (a.name == action) {
            a.key = std::string(key);
            return true;
        }
    return false;
}

bool KeyBindings::BindPad(std::string_view action, std::string_view button) {
    // An empty button is accepted and clears the binding. Bind has no such case, because "" is not
    // a key name.
    if (!button.empty() && !IsPadButtonName(button)) return false;
    for (auto& a : Table())
        if (a.name == action) {
            a.padButton = std::string(button);
            return true;
        }
    return false;
}

void KeyBindings::ResetDefaults() {
    Table() = Defaults();
    // Drops noted presses too, so a waiting prompt does not pick up one made before the reset.
    lastKey_.clear();
    lastPad_.clear();
}

// Example: with Forward moved from "W" to "T", "T" gives {"W"} and "W" gives nothing, while
// "Space", which no action uses, gives {"Space"}. A key shared by two actions gives both game
// keys.
std::vector<std::string> KeyBindings::GameKeysFor(std::string_view key) {
    std::vector<std::string> keys;
    bool ownedByAction = false;
    for (const auto& a : Table()) {
        if (a.key == key) keys.push_back(a.gameKey);
        // The key an action was moved away from no longer does it.
        if (a.gameKey == key) ownedByAction = true;
    }
    // The key passes through unchanged only if no action is bound to it and none uses it as its
    // game key.
    if (keys.empty() && !ownedByAction && !key.empty()) keys.emplace_back(key);
    return keys;
}

std::vector<std::string> KeyBindings::GameKeysForPad(std::string_view button) {
    std::vector<std::string> keys;
    // There is no pass-through as for keyboard keys: a button bound to no action yields an empty
    // list.
    for (const auto& a : Table())
        if (!a.padButton.empty() && a.padButton == button) keys.push_back(a.gameKey);
    return keys;
}

std::vector<std::string> KeyBindings::Conflicts(std::string_view action) {
    std::vector<std::string> others;
    const KeyAction* self = Find(action);
    if (!self) return others;
    for (const auto& a : Table()) {
        if (a.name == self->name) continue;
        // Without the empty check, the four walking actions, which have no button by default,
        // would all conflict with each other. Example: binding Map to "F" makes Conflicts("Map")
        // return {"Car"}.
        if (a.key == self->key || (!a.padButton.empty() && a.padButton == self->padButton)) others.push_back(a.name);
    }
    return others;
}

}  // namespace ocels
