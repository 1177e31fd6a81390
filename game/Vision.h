#pragma once
// The monster's view: spending an ocel shows for 4 s what the monster's camera sees,
// with the player's camera dark and the controls off, and wakes the monster. The cancel
// button or the player's death ends it early; a cancelled view still costs its ocel.
// Every level opens with a flash of the view that wakes the monster and leaves the stock
// at 0.
#include "rules/CustomSingleton.h"
#include "rules/Enumerations.h"

namespace ocels {

class Camera;

class Vision : public CustomSingleton<Vision> {
    OCELS_COMPONENT(Vision)
public:
    static constexpr float kViewSeconds = 4.0f;
    static constexpr float kFlashSeconds = 0.01f;

    Camera* playerCamera = nullptr;   // taken when first enabled
    TaskHandle visionCoroutine;
    bool isVisionActive = false;
    GameObject* cancelButton = nullptr;  // set in the scene

    // The view button: spends an ocel on a view, or offers more when none is left.
    void EnemyVision();
    // The cancel button, and DEATH: ends a running view at once.
    void TurnOffVision();
    // Whether the view button works in `level`.
    static bool LevelAllowsVision(Level level);

protected:
    void OnEnable() override;

private:
    Task View();
    Task Flash();
    // Shows the cancel button and switches to the monster's view.
    void BeginView();
    void EndView();
    void SetPlayerCamera(bool on);

    bool firstEnabled_ = false;
};

}  // namespace ocels
