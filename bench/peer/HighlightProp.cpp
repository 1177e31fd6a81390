#include "bench/peer/HighlightProp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace ocels::peer {

HighlightProp::HighlightProp(PeerCounters& counters, float radius)
    : counters_(counters), radiusSquared_(radius * radius) {}

void HighlightProp::Start() {
    if (auto* p = scene().FindWithTag("Player")) player_ = &p->transform;
}

void HighlightProp::Update() {
    if (!player_) return;
    glm::vec3 d = player_->position() - transform().position();
    bool near = glm::dot(d, d) <= radiusSquared_;
    if (near != highlighted_) {
        highlighted_ = near;
        counters_.highlightFlips++;
    }
}

}  // namespace ocels::peer
