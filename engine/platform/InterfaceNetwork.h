#pragma once
// The desktop's reachability: a network interface other than loopback is up, running and
// has an address. Like the phone's check it says nothing about whether a server answers.
#include "engine/platform/NetworkService.h"

namespace ocels {

class InterfaceNetwork final : public NetworkService {
public:
    NetworkReachability Reachability() override;
};

}  // namespace ocels
