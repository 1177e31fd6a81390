#pragma once
// The phone's runtime permissions (storage, microphone): whether one is granted and asking
// for it. A desktop has nothing to ask, so its service answers granted and a request does
// nothing; tests install FakePermissions.
#include <string_view>

namespace ocels {

enum class Permission { ExternalStorageWrite, Microphone };

class PermissionService {
public:
    virtual ~PermissionService() = default;
    virtual bool HasPermission(Permission permission) = 0;
    // Shows the platform's question; the answer comes later, if ever, through HasPermission
    // (granted) or WasDeclined.
    virtual void RequestPermission(Permission permission) = 0;
    // Whether the player said no to the last question about `permission`.
    virtual bool WasDeclined(Permission) { return false; }

    // The installed service, or the desktop's when none is installed.
    static PermissionService& Current();
    // Installs `service` (not owned); null goes back to the desktop's.
    static void SetCurrent(PermissionService* service);
    static PermissionService* installed();
};

// The desktop: every permission is granted, there is no dialog to show.
class DesktopPermissions final : public PermissionService {
public:
    bool HasPermission(Permission) override { return true; }
    void RequestPermission(Permission) override {}
};

}  // namespace ocels
