#pragma once
// Permissions a test grants or refuses, recording every request. It installs itself while
// alive and puts back the service it replaced. Starts with nothing granted, as a phone does.
#include "engine/platform/PermissionService.h"

#include <set>
#include <vector>

namespace ocels {

class FakePermissions final : public PermissionService {
public:
    FakePermissions() : previous_(PermissionService::installed()) { PermissionService::SetCurrent(this); }
    ~FakePermissions() override { PermissionService::SetCurrent(previous_); }
    FakePermissions(const FakePermissions&) = delete;
    FakePermissions& operator=(const FakePermissions&) = delete;

    bool HasPermission(Permission p) override { return granted.count(p) > 0; }
    void RequestPermission(Permission p) override { requests.push_back(p); }
    bool WasDeclined(Permission p) override { return declined.count(p) > 0; }

    std::set<Permission> granted;
    std::set<Permission> declined;  // answers a question with no
    std::vector<Permission> requests;

private:
    PermissionService* previous_;
};

}  // namespace ocels
