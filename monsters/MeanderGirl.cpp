#include "monsters/MeanderGirl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>

namespace ocels {

void MeanderGirl::OnEnable() {
    if (enabledBefore_) return;
    enabledBefore_ = true;
    if (objectToMeander) startingPos = objectToMeander->localPosition;
}

void MeanderGirl::Update() {
    if (!objectToMeander) return;
    // Game time since the program started: a headless run sways the same way every time.
    float t = Time::time();
    objectToMeander->localPosition =
        startingPos + glm::vec3(meanderRadiusSideways * std::sin(meanderFreqSideways * t),
                                meanderRadiusUpDown * std::cos(meanderFreqUpDown * t), 0.0f);
}

}  // namespace ocels
