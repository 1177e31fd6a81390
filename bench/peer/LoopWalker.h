#pragma once
// Walks its object around a closed loop of points at a constant speed, for ever.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace ocels::peer {

class LoopWalker : public Component {
    OCELS_COMPONENT(LoopWalker)
public:
    LoopWalker(std::vector<glm::vec3> loop, float speed);

    // Total length of the loop, back to the first point included.
    float loopLength() const { return loopLength_; }

private:
    void Start() override;
    void Update() override;

    std::vector<glm::vec3> loop_;
    float speed_;
    float loopLength_ = 0;
    size_t segment_ = 0;  // walking from loop_[segment_] to the next point
    float along_ = 0;     // metres walked on that segment
};

}  // namespace ocels::peer
