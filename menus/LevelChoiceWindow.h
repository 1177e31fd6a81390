#pragma once
// Builds the menu's level-choice window: the level, monster, mode and difficulty carousels,
// each with a cell (picture and padlock) fed by its LevelScrollInit; Play, which greys while
// the combination cannot be played; the store and Back buttons.
namespace ocels {

class ChooseLevelManager;
class GameObject;
class PlayButton;
class StoreManager;

class LevelChoiceWindow {
public:
    LevelChoiceWindow() = delete;

    // The window under `root` (hidden), with its ChooseLevelManager on `root`; the menu's
    // Play button opens it.
    static ChooseLevelManager& Build(GameObject& root, StoreManager& store, PlayButton& play);
};

}  // namespace ocels
