#pragma once
// The sprint button: the free first sprint of 9 s, an 8 s sprint for each charge earned
// by a rewarded advert, the offer window when there is no charge, the 45 s sprint of the
// speed potion (SPRINT_EFFECT true), and the countdown shown while a sprint or the one
// cooldown runs. A cooldown only ever follows a sprint that ends before the first press.
#include "engine/core/ObjectRef.h"
#include "engine/core/Widgets.h"
#include "engine/fpc/FirstPersonCamera.h"
#include "engine/fpc/FirstPersonController.h"
#include "rules/CustomSingleton.h"

#include <string>

namespace ocels {

class SprintManager : public CustomSingleton<SprintManager> {
    OCELS_COMPONENT(SprintManager)
public:
    static constexpr int kFreeSprint = 9;
    static constexpr int kChargeSprint = 8;
    static constexpr int kPotionSprint = 45;
    static constexpr int kCooldown = 59;
    static constexpr const char* kRunState = "Run";

    // Set in the scene.
    ComponentRef<Text> counter;        // seconds left of the sprint or cooldown; empty otherwise
    ComponentRef<Button> buttonSprint; // non-interactable during a cooldown
    ObjectRef MENU;                    // the sprint offer window (its canvas is switched)
    ObjectRef plus;                    // "+" on the button, hidden once a charge is earned
    bool onlyospital = false;          // when set, the camera's "Run" view is left out

    // Looked up at creation.
    ComponentRef<FirstPersonController> playerController;
    ComponentRef<FirstPersonCamera> playerCamera;
    std::string sb;

    bool isActive = false;
    bool isCooldownActive = false;
    bool firttim = false;  // the button was pressed once this game: the free sprint is used
    bool alive = false;    // a sprint charge is held
    TaskHandle countdownCoroutine;
    int tim = 0;           // the cooldown after a sprint: 59 until the first press, then 0

    // The sprint button (and the offer window's buttons).
    void opensprintad(bool open);
    // Starts a sprint of t seconds unless a sprint or a cooldown runs.
    void StartSprint(int t);
    // SPRINT_EFFECT: the potion's sprint cuts into whatever runs.
    void StartSprintEffect(bool shouldStart);
    void StartCooldown(int t);
    void CountdownFinished();

protected:
    void Awake() override;

private:
    Task Countdown(int timeLeft);
    void SetRun(bool on, bool camera);
    void SetCounter(const std::string& text);
    void SetButtonInteractable(bool interactable);
};

}  // namespace ocels
