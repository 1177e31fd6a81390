#include "bench/peer/RepeatingTimer.h"

namespace ocels::peer {

RepeatingTimer::RepeatingTimer(PeerCounters& counters, float interval) : counters_(counters), interval_(interval) {}

void RepeatingTimer::Start() { StartCoroutine(Run()); }

Task RepeatingTimer::Run() {
    while (true) {
        co_await Wait(interval_);
        firings_++;
        counters_.timerFirings++;
    }
}

}  // namespace ocels::peer
