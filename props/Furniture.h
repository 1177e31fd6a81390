#pragma once
// Furniture that opens and closes at each tap (drawers, cupboards, the freezer) and may
// hold something that can only be taken while it is open. Each kind starts its own
// movement and then calls this class's Clicked, which toggles the state, lets the
// contents be tapped or not, frees the interaction lock at once (so a second tap during
// the movement starts the opposite one) and plays the prop's sound.
#include "engine/core/ObjectRef.h"
#include "props/Interactable.h"

#include <functional>
#include <memory>
#include <string>

namespace ocels {

class Collider;
class Material;
class MeshRenderer;

class Furniture : public Interactable {
    OCELS_COMPONENT(Furniture)
public:
    static constexpr float kTotalTime = 0.5f;

    // Set in the scene.
    std::string soundGroupName;                         // played at every use
    float totalTime = kTotalTime;                       // seconds of the opening or closing
    std::shared_ptr<Material> materialAfterInteraction; // given to the renderer at every use
    ComponentRef<Collider> contentCollider;             // the thing inside; found among the children when unset

    bool isOpen = false;
    MeshRenderer* furnitureRenderer = nullptr;          // taken when the level starts

    void Clicked() override;

protected:
    void Awake() override;
    void Start() override;

    // The movement of a use: calls `pose` each frame with the fraction of `totalTime` gone
    // (0 in the frame of the tap), and with 1 once the time is up.
    Task Move(std::function<void(float)> pose);
};

}  // namespace ocels
