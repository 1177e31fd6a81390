#pragma once
// The first-game guidance of a level scene. The guidance applies to a new player's first
// game on the Mansion: what asks at its creation (the ocel, journal and map buttons) sees it
// and starts hidden. The manager marks the tutorial finished as soon as the level starts,
// so every later game shows everything at once. In the guided game it opens the
// move-controls tip and waits for the player to move before it gives back the pause and
// the sprint.
#include "engine/core/ObjectRef.h"
#include "rules/CustomSingleton.h"

#include <functional>

namespace ocels {

class Button;
class Image;

class TutorialManager : public CustomSingleton<TutorialManager> {
    OCELS_COMPONENT(TutorialManager)
public:
    static constexpr float kCheckEvery = 0.3f;
    static constexpr float kMovedSquared = 0.2f;

    // Set in the scene; any may be absent.
    GameObject* moveControls = nullptr;
    GameObject* ocel = nullptr;
    GameObject* map = nullptr;
    GameObject* journal = nullptr;
    GameObject* interaction = nullptr;
    GameObject* sprintButton = nullptr;
    Button* pauseButton = nullptr;
    Image* pauseImage = nullptr;
    // Finds the pause and sprint controls when the level starts, for a HUD made after this
    // manager (the level's HUD is the game's, above this folder).
    std::function<void(TutorialManager&)> lookUpControls;

    bool isTipOpen = false;
    int tipsRevealed = 0;

    // Whether the first-game guidance applies: the tutorial is not finished and the
    // selected level is the Mansion.
    static bool ShouldPlayTutorial();
    static void TutorialCompleted();

    // Opens the move-controls tip and starts the move check.
    void MoveControls();
    // The tip about tapping props (a trigger volume of the level asks); only in the guided game.
    void Interaction();
    void CloseTip();
    bool IsOpen() const { return isTipOpen; }
    // Whether this game is the guided one (asked before the manager marked it finished).
    bool guided() const { return guided_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    // Holds the pause back while the move check runs, whatever else turns it on meanwhile
    // (the monster view's flash at the start gives the HUD back).
    void LateUpdate() override;

private:
    bool holdingControls_ = false;
    Task MoveCheck();
    bool guided_ = false;
    bool enabledOnce_ = false;
};

}  // namespace ocels
