#pragma once
// Builds the cloud save's parts of the menu: the load, save and chooser buttons of the
// social window with the chooser they open, and the options' rows that say where the
// snapshot is kept (a folder, or a server's address).
namespace ocels {

class GameObject;
class SavedGames;

class CloudSaveWindow {
public:
    CloudSaveWindow() = delete;

    // The snapshot is named after the object that holds SavedGames.
    static constexpr const char* kSnapshotName = "OcelsCoins";

    // Adds the buttons to `socialWindow` and the chooser to `canvas`.
    static SavedGames& BuildSocial(GameObject& socialWindow, GameObject& canvas);
    // Adds the folder and server rows to the options window, from `top` down.
    static void BuildOptions(GameObject& options, float top);
};

}  // namespace ocels
