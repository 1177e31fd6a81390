#pragma once
// The controller's camera component (on the player camera, a child of the player):
// turns the body left and right and the camera up and down from the input component's
// look degrees, bobs the view with the player's steps (unless the player turned that off) and, under "Drunk", sways it.
// Disabled, it leaves the camera alone, so a monster's kill sequence can turn it; when
// enabled again it carries on from wherever the view then points.
#include "engine/fpc/FpcComponent.h"

#include <glm/glm.hpp>

namespace ocels {

class Camera;
class FirstPersonController;
class FirstPersonInput;

class FirstPersonCamera : public FpcComponent {
    OCELS_COMPONENT(FirstPersonCamera)
public:
    // Tuning values (also the names presets use).
    float pitchMin = -80.0f;       // degrees, looking up
    float pitchMax = 80.0f;        // degrees, looking down
    float bobStepLength = 0.85f;   // metres walked per bob (one footfall)
    float bobAmplitudeY = 0.035f;  // metres up and down per footfall
    float bobAmplitudeX = 0.02f;   // metres to each side per stride
    float bobRoll = 0.4f;          // degrees of roll per stride
    float bobSpeedFull = 2.6f;     // speed at which the bob reaches its full size
    float swayRoll = 0.0f;         // degrees of slow roll each way (drunk)
    float swayPitch = 0.0f;        // degrees of slow nodding (drunk)
    float swayYaw = 0.0f;          // degrees of slow weaving (drunk)
    float swayRate = 0.0f;         // sways per second
    float fieldOfView = 0.0f;      // wanted field of view; 0 leaves the camera's own
    float fieldOfViewSpeed = 40.0f;  // degrees per second towards it

    // The view's yaw (of the body) and pitch, in degrees.
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    // Points the view (yaw of the body, pitch of the camera) at once.
    void SetAngles(float yaw, float pitch);

protected:
    std::vector<Param> Params() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Reads yaw and pitch back from the transforms (after someone else turned them).
    void TakeAnglesFromTransforms();
    void Apply(const glm::vec3& bobOffset, float rollDegrees, const glm::vec3& swayDegrees);

    FirstPersonInput* input_ = nullptr;
    FirstPersonController* controller_ = nullptr;
    Camera* camera_ = nullptr;
    glm::vec3 basePosition_{0.0f};
    float baseFieldOfView_ = 0.0f;  // the wanted field of view the level set up
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    float bobPhase_ = 0.0f;   // radians; a full turn is two footfalls
    float bobWeight_ = 0.0f;  // 0..1, eases in and out with the walking speed
    float swayPhase_ = 0.0f;
    float swayWeight_ = 0.0f;
};

}  // namespace ocels
