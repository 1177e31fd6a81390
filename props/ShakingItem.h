#pragma once
// Something on a shelf that trembles and rattles while the monster shares its floor with
// the player (louder when the monster is close), and settles back where it was once the
// monster has gone and its last shake is over.
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ocels {

class ShakingItem : public Component {
    OCELS_COMPONENT(ShakingItem)
public:
    static constexpr const char* kCloseGroup = "shakingClose";
    static constexpr const char* kFarGroup = "shakingFar";
    static constexpr glm::vec3 kStrength{1.0f, 10.0f, 1.0f};  // degrees about x, y, z

    bool isShaking = false;
    bool isInInitialPosition = true;
    glm::quat initialRotation{1, 0, 0, 0};
    glm::vec3 initialPosition{0.0f};
    float randomTime = 0.0f;
    float lastCheckTime = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Task Shake(float seconds);

    TaskHandle shake_;
};

}  // namespace ocels
