#pragma once
// The saved-game services' own chooser: a window with the services' title listing the
// stored snapshots (description, played time, progress), where the player picks one, asks
// for a new one, or closes it.
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ocels {

class Button;
class GameObject;
class Text;

class SnapshotChooser : public Component {
    OCELS_COMPONENT(SnapshotChooser)
public:
    enum class Outcome { Failed, NewSnapshot, Picked, Closed };
    struct Result {
        Outcome outcome = Outcome::Closed;
        std::string error;   // Failed
        std::string picked;  // Picked: the snapshot's name
    };
    using Done = std::function<void(const Result&)>;

    static constexpr int kRows = 4;

    // Set in the scene.
    GameObject* window = nullptr;
    Text* title = nullptr;
    Text* empty = nullptr;  // "no snapshots yet"
    std::vector<Button*> rows;

    // Lists the snapshots under `titleText` and opens; `done` hears the player's choice.
    void Show(const std::string& titleText, Done done);
    void Pick(int row);
    void NewSnapshot();
    void Close();

private:
    void Finish(Result result);

    Done done_;
    std::vector<std::string> names_;
    // Answers that come after this component is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ocels
