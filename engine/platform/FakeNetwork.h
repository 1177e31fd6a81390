#pragma once
// A network whose reachability a test sets. It installs itself while alive and puts back
// the service it replaced. Starts online.
#include "engine/platform/NetworkService.h"

namespace ocels {

class FakeNetwork final : public NetworkService {
public:
    FakeNetwork();
    ~FakeNetwork() override;
    FakeNetwork(const FakeNetwork&) = delete;
    FakeNetwork& operator=(const FakeNetwork&) = delete;

    NetworkReachability Reachability() override { return reachability; }
    void SetOnline(bool online) {
        reachability = online ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
    }

    NetworkReachability reachability = NetworkReachability::ReachableViaLocalArea;

private:
    NetworkService* previous_;
};

}  // namespace ocels
