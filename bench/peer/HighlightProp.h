#pragma once
// A small object that is highlighted while the player is within reach; it checks every
// frame and counts each change.
#include "bench/peer/PeerCounters.h"
#include "engine/core/Component.h"

namespace ocels::peer {

class HighlightProp : public Component {
    OCELS_COMPONENT(HighlightProp)
public:
    HighlightProp(PeerCounters& counters, float radius);

    bool highlighted() const { return highlighted_; }

private:
    void Start() override;
    void Update() override;

    PeerCounters& counters_;
    float radiusSquared_;
    Transform* player_ = nullptr;
    bool highlighted_ = false;
};

}  // namespace ocels::peer
