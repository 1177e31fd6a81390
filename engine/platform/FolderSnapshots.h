#pragma once
// Snapshots kept as files in a folder: the default saved-game service, and one a player can
// point at a folder they sync between their machines themselves. Each snapshot is one
// JSON file "<name>.snapshot.json" holding its text, metadata and version, replaced whole
// at every commit.
#include "engine/platform/SnapshotQueue.h"
#include "engine/platform/SnapshotService.h"

#include <filesystem>

namespace ocels {

class FolderSnapshots final : public SnapshotService {
public:
    explicit FolderSnapshots(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void Open(const std::string& name, bool createIfMissing, SnapshotConflictPolicy policy, OpenDone done) override;
    void Commit(const Snapshot& opened, std::string data, SnapshotMetadata metadata, CommitDone done) override;
    void List(ListDone done) override;
    void Poll() override { answers_.Run(); }

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path FileOf(const std::string& name) const { return folder_ / (name + ".snapshot.json"); }

private:
    std::filesystem::path folder_;
    SnapshotQueue answers_;
};

}  // namespace ocels
