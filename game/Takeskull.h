#pragma once
// One skull of a level. Tapped while the game runs, it is taken: it hides and the results
// screen records it if the game is won. A skull already owned is not offered again.
#include "props/Interactable.h"

namespace ocels {

class GameObject;

class Takeskull : public Interactable {
    OCELS_COMPONENT(Takeskull)
public:
    bool ischarly = false;     // a Charlie skull; else a Rizuzi skull
    int id = 0;                // the level's skull id
    GameObject* Main = nullptr;  // the object with the level's Randomskull

    void Clicked() override;
    bool AnswersMousePress() const override { return true; }

protected:
    void Update() override;
};

}  // namespace ocels
