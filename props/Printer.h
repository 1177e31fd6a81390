#pragma once
// A printer that clatters into life when tapped and, 5.5 s later, pushes out a page. It
// prints once: its collider goes with the tap.
#include "props/Interactable.h"

namespace ocels {

class Collider;
class GameObject;
class LegacyAnimation;

class Printer : public Interactable {
    OCELS_COMPONENT(Printer)
public:
    static constexpr float kPrintSeconds = 5.5f;

    // Set in the scene.
    Collider* coll = nullptr;
    GameObject* page = nullptr;
    LegacyAnimation* pageAnimation = nullptr;

    void Clicked() override;

protected:
    void Start() override;

private:
    Task Print();
};

}  // namespace ocels
