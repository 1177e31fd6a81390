#include "menus/WakeLock.h"

#include "engine/platform/Application.h"

namespace ocels {

void WakeLock::OnEnable() { Application::SetScreenNeverSleeps(true); }

}  // namespace ocels
