#pragma once
// A light as data. Disabled lights and lights on inactive objects give no light.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace ocels {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
    OCELS_COMPONENT(Light)
public:
    LightType type = LightType::Point;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;        // point and spot lights
    float spotAngle = 30.0f;    // full cone angle, degrees
    LightShadows shadows = LightShadows::None;
    // The lightmap set this light belongs to ("" for none). Activating a set through
    // LightmapSettings switches on the lights of that set and off those of the others,
    // so real-time lights follow a blackout like the baked ones.
    std::string lightSet;
};

}  // namespace ocels
