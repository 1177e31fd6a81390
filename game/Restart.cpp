#include "game/Restart.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "menus/GDPRConsent.h"

namespace ocels {

std::optional<std::string> Restart::RestartAndroid() { return Application::Relaunch(); }

void Restart::LoadNextScene() {
    const bool handedOver = GDPRConsent::TakeOnceupdate();
    if (menu) menu->SetActive(handedOver);
}

}  // namespace ocels
