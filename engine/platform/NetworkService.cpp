#include "engine/platform/NetworkService.h"

#include "engine/platform/InterfaceNetwork.h"

namespace ocels {

namespace {
NetworkService* s_network = nullptr;
}  // namespace

NetworkService& NetworkService::Current() {
    static InterfaceNetwork interfaces;
    return s_network ? *s_network : interfaces;
}

void NetworkService::SetCurrent(NetworkService* service) { s_network = service; }
NetworkService* NetworkService::installed() { return s_network; }

}  // namespace ocels
