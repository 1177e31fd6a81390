#include "effects/BlackoutManager.h"

#include "effects/BlackoutHandler.h"

namespace ocels {

void BlackoutManager::Start() {
    blackoutHandlers = scene().FindObjectsOfType<BlackoutHandler>();
    On();
}

void BlackoutManager::On() {
    lightsOn_ = true;
    for (BlackoutHandler* h : blackoutHandlers) h->On();
}

void BlackoutManager::Off() {
    lightsOn_ = false;
    for (BlackoutHandler* h : blackoutHandlers) h->Off();
}

}  // namespace ocels
