#pragma once
// The potion's countdown on the HUD: "0:29", "0:28" ... "0:00", one step a second of game
// time, then empty, and COUNTDOWN_FINISHED. A new potion restarts it at its own length.
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class Text;

class Countdown : public Component {
    OCELS_COMPONENT(Countdown)
public:
    int t = 0;                       // seconds left
    Text* text = nullptr;            // set in the scene
    TaskHandle countdownCoroutine;
    std::string sb;

    // Observer of COUNTDOWN: counts `i` seconds down (0 just clears a running one).
    void StartCountdown(int i);

protected:
    void Awake() override;
    void Start() override;

private:
    Task Run();
    void Show(const std::string& value);
};

}  // namespace ocels
