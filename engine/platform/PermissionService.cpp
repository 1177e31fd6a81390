#include "engine/platform/PermissionService.h"

namespace ocels {

namespace {
PermissionService* s_current = nullptr;
}  // namespace

PermissionService& PermissionService::Current() {
    static DesktopPermissions desktop;
    return s_current ? *s_current : desktop;
}

void PermissionService::SetCurrent(PermissionService* service) { s_current = service; }
PermissionService* PermissionService::installed() { return s_current; }

}  // namespace ocels
