#pragma once
// Turns taps into uses of props. For each touch that began this frame, in index order, a
// thin sphere (radius 0.1) is cast from the main camera through the touch for 1.7 units
// against the "Interactable" layer; the first hit decides, except that a tap meeting open
// furniture while pointing at what lies in it means that thing. A blocker (tag
// "InteractableBlocker") lets the next touch try; a prop is used through TryInteract
// unless the last use was 0.25 s ago or less. Taps count only while input is on
// (INPUT_ON / INPUT_OFF). On a desktop a click is a tap at the tap point of Input.
#include "engine/core/Input.h"
#include "engine/core/ObjectRef.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "rules/CustomSingleton.h"

#include <glm/glm.hpp>

#include <vector>

namespace ocels {

class Interactable;

class InteractionManager : public CustomSingleton<InteractionManager> {
    OCELS_COMPONENT(InteractionManager)
public:
    static constexpr float kReach = 1.7f;
    static constexpr float kRadius = 0.1f;
    static constexpr float kDebounce = 0.25f;
    static constexpr const char* kBlockerTag = "InteractableBlocker";

    LayerMask layerMask;              // "Interactable" only, built when the level starts
    ComponentRef<Camera> mainCamera;  // the player camera, taken when the level starts
    bool isInputOn = true;
    float lastInteraction = 0.0f;     // game time of the last accepted use

    // Examines one frame's touches (Update hands it the frame's tap).
    void HandleTouches(const std::vector<TouchPoint>& touches);
    // The prop a tap at `point` (0..1 from the top-left) would use now, or null.
    Interactable* PropAt(glm::vec2 point);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Camera* TapCamera();
    // What a tap at `point` meets within reach (a blocker stops it): null for nothing.
    GameObject* TargetAt(glm::vec2 point);
};

}  // namespace ocels
