#include "services/internetcheck.h"

#include "engine/core/GameObject.h"
#include "engine/platform/NetworkService.h"

namespace ocels {

void internetcheck::Update() {
    if (!checkyourConnection) return;
    const bool offline = !NetworkService::IsReachable();
    if (checkyourConnection->activeSelf() != offline) checkyourConnection->SetActive(offline);
}

}  // namespace ocels
