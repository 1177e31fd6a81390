#pragma once
// Fires every `interval` seconds of game time, for as long as it lives, counting firings.
#include "bench/peer/PeerCounters.h"
#include "engine/core/Component.h"

namespace ocels::peer {

class RepeatingTimer : public Component {
    OCELS_COMPONENT(RepeatingTimer)
public:
    RepeatingTimer(PeerCounters& counters, float interval);

    uint64_t firings() const { return firings_; }

private:
    void Start() override;
    Task Run();

    PeerCounters& counters_;
    float interval_;
    uint64_t firings_ = 0;
};

}  // namespace ocels::peer
