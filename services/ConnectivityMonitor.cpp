#include "services/ConnectivityMonitor.h"

#include "engine/platform/NetworkService.h"
#include "rules/Utils.h"

namespace ocels {

void ConnectivityMonitor::Awake() {
    Check();
    StartCoroutine(Checks());
}

void ConnectivityMonitor::Check() { available_ = NetworkService::IsReachable(); }

void ConnectivityMonitor::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) Check();
}

Task ConnectivityMonitor::Checks() {
    for (;;) {
        co_await Utils::GetDelay(kCheckEvery);
        Check();
    }
}

}  // namespace ocels
