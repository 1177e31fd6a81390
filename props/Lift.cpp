#include "props/Lift.h"

#include "engine/anim/Animator.h"

#include <string>

namespace ocels {

void Lift::Start() {
    if (door1) door1->SetBool("open", false);
    if (door2) door2->SetBool("open", true);
    if (door3) door3->SetBool("open", false);
}

void Lift::OnMouseDown() {
    if (can) up();
}

void Lift::up() {
    if (level <= 1) return;
    can = false;
    level -= 1;
    StartTravel(level, false);
}

void Lift::dawn() {
    if (level >= 3) return;
    can = false;
    level += 1;
    StartTravel(level, false);
}

void Lift::dawnn() {
    if (can) dawn();
}

void Lift::call(int lvl) {
    if (lvl == level || lvl < 1 || lvl > 3) return;
    StartTravel(lvl, true);
}

void Lift::StartTravel(int stop, bool setLevelLater) {
    // Left running, the travel it replaces would open its own stop's landing door later
    // on, with the cabin elsewhere.
    StopCoroutine(travel_);
    travel_ = StartCoroutine(Travel(stop, setLevelLater));
}

Task Lift::Travel(int stop, bool setLevelLater) {
    SetDoors(false);
    if (anim)
        for (const char* p : {"1", "2", "3"}) anim->SetBool(p, false);
    co_await Wait(kDepart);
    if (setLevelLater) level = stop;
    if (anim) anim->SetBool(std::to_string(stop), true);
    co_await Wait(kRide);
    if (Animator* door = LandingDoor(stop)) door->SetBool("open", true);
    co_await Wait(kDwell);
    can = true;
}

void Lift::SetDoors(bool open) {
    for (Animator* door : {door1, door2, door3})
        if (door) door->SetBool("open", open);
}

Animator* Lift::LandingDoor(int stop) const {
    return stop == 1 ? door1 : stop == 2 ? door2 : stop == 3 ? door3 : nullptr;
}

}  // namespace ocels
