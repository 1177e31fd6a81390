#include "engine/platform/SnapshotService.h"

#include "engine/platform/FolderSnapshots.h"
#include "engine/store/DataFolder.h"

#include <memory>

namespace ocels {

namespace {
SnapshotService* s_snapshots = nullptr;
}  // namespace

SnapshotService& SnapshotService::Current() {
    if (s_snapshots) return *s_snapshots;
    // The data folder may be changed (--data-dir, tests): the default follows it.
    static std::unique_ptr<FolderSnapshots> local;
    const auto folder = DataFolder::Path() / "snapshots";
    if (!local || local->folder() != folder) local = std::make_unique<FolderSnapshots>(folder);
    return *local;
}

void SnapshotService::SetCurrent(SnapshotService* service) { s_snapshots = service; }
SnapshotService* SnapshotService::installed() { return s_snapshots; }

bool SnapshotService::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

}  // namespace ocels
