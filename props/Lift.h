#pragma once
// A lift with three stops, 1 to 3: `up()` goes one stop towards stop 1, `dawn()` one
// towards stop 3, `call(k)` (the buttons at the landings) straight to stop k. A travel
// shuts every landing door, sends the cabin, opens the landing door of the stop after
// 4.4 s and accepts the up and down buttons again 4.2 s later. A call during a travel
// takes over from it: only the landing door of the stop the cabin goes to opens.
#include "engine/core/Component.h"

namespace ocels {

class Animator;

class Lift : public Component {
    OCELS_COMPONENT(Lift)
public:
    static constexpr float kDepart = 0.2f;     // doors shut to cabin sent
    static constexpr float kRide = 4.2f;       // cabin sent to landing door open
    static constexpr float kDwell = 4.2f;      // landing door open to accepting again

    // Set in the scene: the cabin (bool parameters "1", "2", "3") and the landing doors
    // (bool parameter "open").
    Animator* anim = nullptr;
    Animator* door1 = nullptr;
    Animator* door2 = nullptr;
    Animator* door3 = nullptr;

    int level = 1;     // the stop the lift is at or travelling to
    bool can = true;   // the up and down buttons are accepted

    // One stop towards stop 1.
    void up();
    // One stop towards stop 3.
    void dawn();
    // The down button: dawn() unless a travel is still running.
    void dawnn();
    // A landing's call button: always accepted.
    void call(int lvl);

protected:
    void Start() override;
    void OnMouseDown() override;

private:
    void StartTravel(int stop, bool setLevelLater);
    Task Travel(int stop, bool setLevelLater);
    void SetDoors(bool open);
    Animator* LandingDoor(int stop) const;

    TaskHandle travel_;
};

}  // namespace ocels
