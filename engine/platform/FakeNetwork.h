#pragma once
// A network whose reachability a test sets; a test installs it with ScopedEngineServices.
// Starts online.
#include "engine/platform/NetworkService.h"

namespace ocels {

class FakeNetwork final : public NetworkService {
public:
    FakeNetwork() = default;
    FakeNetwork(const FakeNetwork&) = delete;
    FakeNetwork& operator=(const FakeNetwork&) = delete;

    NetworkReachability Reachability() override { return reachability; }
    void SetOnline(bool online) {
        reachability = online ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
    }

    NetworkReachability reachability = NetworkReachability::ReachableViaLocalArea;
};

}  // namespace ocels
