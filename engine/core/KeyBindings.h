#pragma once
// Which key and which controller button do each of the player's actions. The game reads
// the action's own key name ("W" walks forward, "LeftShift" sprints, "Q" opens the
// monster's view); the front end turns the key the player pressed into those names
// through this table, so a rebound action moves to its new key and leaves the old one.
// Keys and buttons no action is bound to reach the game as themselves.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ocels {

struct KeyAction {
    std::string name;        // "Forward", "Sprint", ... (also its stored name)
    std::string term;        // localisation term of its caption
    std::string gameKey;     // the key name the game reads for it
    std::string key;         // the keyboard key bound to it now
    std::string padButton;   // the controller button bound to it now ("" for none)
};

class KeyBindings {
public:
    KeyBindings() = delete;

    static const std::vector<KeyAction>& Actions();
    static const KeyAction* Find(std::string_view action);

    // False for an unknown action or a key the front end has no name for.
    static bool Bind(std::string_view action, std::string_view key);
    static bool BindPad(std::string_view action, std::string_view button);
    static void ResetDefaults();

    // The game's key names a press of keyboard key `key` stands for (empty: none).
    static std::vector<std::string> GameKeysFor(std::string_view key);
    // The same for a controller button ("Y", "LeftShoulder", ...).
    static std::vector<std::string> GameKeysForPad(std::string_view button);
    // The other actions sharing `action`'s key or button.
    static std::vector<std::string> Conflicts(std::string_view action);

    // Every keyboard key and controller button name that can be bound.
    static const std::vector<std::string>& KeyNames();
    static const std::vector<std::string>& PadButtonNames();
    static bool IsKeyName(std::string_view key);
    static bool IsPadButtonName(std::string_view button);

    // The front end notes every raw press here, so a "press a key" prompt can take it.
    static void NotePress(std::string key) { lastKey_ = std::move(key); }
    static void NotePadPress(std::string button) { lastPad_ = std::move(button); }
    // The key (or button) pressed since the last call, then forgets it.
    static std::string TakeKeyPress() { return std::exchange(lastKey_, {}); }
    static std::string TakePadPress() { return std::exchange(lastPad_, {}); }

private:
    static std::vector<KeyAction>& Table();
    static inline std::string lastKey_;
    static inline std::string lastPad_;
};

}  // namespace ocels
