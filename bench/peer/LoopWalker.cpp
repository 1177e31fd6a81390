#include "bench/peer/LoopWalker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace ocels::peer {

LoopWalker::LoopWalker(std::vector<glm::vec3> loop, float speed) : loop_(std::move(loop)), speed_(speed) {
    for (size_t i = 0; i < loop_.size(); ++i) loopLength_ += glm::distance(loop_[i], loop_[(i + 1) % loop_.size()]);
}

void LoopWalker::Start() {
    if (!loop_.empty()) transform().SetPosition(loop_[0]);
}

void LoopWalker::Update() {
    // A loop of one point (or of repeated points) has nowhere to go.
    if (loopLength_ <= 0) return;
    float step = speed_ * Time::deltaTime();
    const size_t n = loop_.size();
    // The loop repeats points (corners where the path turned); zero-length segments are
    // stepped over in the same frame.
    for (;;) {
        float length = glm::distance(loop_[segment_], loop_[(segment_ + 1) % n]);
        if (along_ + step < length) {
            along_ += step;
            break;
        }
        step -= length - along_;
        along_ = 0;
        segment_ = (segment_ + 1) % n;
    }
    const glm::vec3& a = loop_[segment_];
    const glm::vec3& b = loop_[(segment_ + 1) % n];
    float length = glm::distance(a, b);
    transform().SetPosition(length > 0 ? a + (b - a) * (along_ / length) : a);
}

}  // namespace ocels::peer
