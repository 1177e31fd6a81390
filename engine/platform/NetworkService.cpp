#include "engine/platform/NetworkService.h"

#include "engine/platform/InterfaceNetwork.h"

namespace ocels {

namespace {
NetworkService* s_current = nullptr;
}  // namespace

NetworkService& NetworkService::Current() {
    static InterfaceNetwork interfaces;
    return s_current ? *s_current : interfaces;
}

void NetworkService::SetCurrent(NetworkService* service) { s_current = service; }
NetworkService* NetworkService::installed() { return s_current; }

}  // namespace ocels
