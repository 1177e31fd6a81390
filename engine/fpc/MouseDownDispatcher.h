#pragma once
// Sends OnMouseDown to the components of the object a click lands on: a ray from the
// main camera through the tap point (the crosshair while the mouse is captured) against
// every raycast layer, at any distance. A scene gets it with scene.System<...>() (the
// player rig and every interactable prop ask for it).
//
// A click that the interaction framework already turned into a use of an object this
// frame is not sent to that object again, so one click never uses a prop twice.
#include "engine/core/Scene.h"

#include <cstdint>

namespace ocels {

class MouseDownDispatcher : public SceneSystem {
public:
    explicit MouseDownDispatcher(Scene&) {}

    // Marks `objectId` as used by this frame's click.
    void Consume(uint64_t objectId);
    // The object the last dispatched click reached (0 for none), for diagnostics and tests.
    uint64_t lastPressed() const { return lastPressed_; }

    void AfterUpdate(Scene& scene, float dt) override;

private:
    uint64_t consumedFrame_ = 0;
    uint64_t consumedObject_ = 0;
    uint64_t lastPressed_ = 0;
};

}  // namespace ocels
