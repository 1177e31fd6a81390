#pragma once
// A figure that floats in place, swaying sideways and bobbing up and down.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace ocels {

class Transform;

class MeanderGirl : public Component {
    OCELS_COMPONENT(MeanderGirl)
public:
    // Set in the scene.
    Transform* objectToMeander = nullptr;
    float meanderRadiusSideways = 0.25f;
    float meanderRadiusUpDown = 0.25f;
    float meanderFreqSideways = 3.0f;
    float meanderFreqUpDown = 2.5f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    glm::vec3 startingPos{0.0f};
    bool enabledBefore_ = false;
};

}  // namespace ocels
