#pragma once
// On Rizuzi's jaw bone: keeps the jaw shut under the custom monster's mask. Without the
// custom face it switches itself off for good.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace ocels {

class ForceRizuziJawToShut : public Component {
    OCELS_COMPONENT(ForceRizuziJawToShut)
public:
    // The shut jaw's local angles for the Rizuzi model, in degrees.
    static constexpr glm::vec3 kShutAngles{89.09388f, 259.6379f, 169.2304f};

protected:
    void OnEnable() override;
    // After the animation has posed the jaw.
    void LateUpdate() override;
};

}  // namespace ocels
