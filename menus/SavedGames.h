#pragma once
// The cloud save of the social window: keeps the coin balance in a saved-game snapshot
// named after this component's object, and brings it back. The buttons work only while
// the game services are connected. Every outcome ends in an alert.
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace ocels {

class Button;
class SnapshotChooser;
class Text;

class SavedGames : public Component {
    OCELS_COMPONENT(SavedGames)
public:
    static constexpr const char* kChooserTitle = "Ocels - The Horror Game";

    // Set in the scene.
    Button* loadSnapshot = nullptr;
    Button* saveSnapshot = nullptr;
    Text* labelloadSnapshot = nullptr;
    Text* labelsaveSnapshot = nullptr;
    SnapshotChooser* chooser = nullptr;  // the services' chooser

    // SOCIAL_CONNECTION_STATUS: the buttons follow the connection.
    void ConnectionStatus(bool isActive);
    // The chooser button.
    void ShowSavedGames();
    // The load button: the stored balance replaces ours.
    void LoadSnapshot();
    // The save button: our balance goes into the snapshot.
    void CreateSnapshot();

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(const std::string& title, const std::string& message);
    std::string Name() const;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ocels
