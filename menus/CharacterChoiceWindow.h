#pragma once
// Builds the menu's character choice: a screen of its own over a small stage where the
// chosen character's figure turns, the arrows, the view switch, and the start button that
// stays locked while the character is not bought.
namespace ocels {

class GameObject;
class StoreManager;

class CharacterChoiceWindow {
public:
    CharacterChoiceWindow() = delete;
    static constexpr const char* kName = "CharacterChoiceWindow";

    // The stage and the window (hidden) in the menu's scene, with `third` on the stage;
    // `menu` is hidden while the window is open, so the stage shows through.
    static void Build(GameObject& menu, StoreManager& store);
};

}  // namespace ocels
