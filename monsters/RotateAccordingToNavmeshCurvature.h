#pragma once
// On a monster whose model must follow slopes (stairs, ramps): the model rides at the
// agent's place but pitches with the navigation mesh a little ahead of it. While the
// player is dead the model just faces the player.
#include "engine/core/Component.h"

namespace ocels {

class Transform;

class RotateAccordingToNavmeshCurvature : public Component {
    OCELS_COMPONENT(RotateAccordingToNavmeshCurvature)
public:
    Transform* monsterT = nullptr;  // set in the scene: the model
    float lookAhead = 0.1f;         // set in the scene: metres ahead of the agent

    // Search radius when projecting the look-ahead point onto the mesh.
    static constexpr float kSampleRadius = 0.2f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Transform* oldParent_ = nullptr;
    bool playerDead_ = false;
};

}  // namespace ocels
