#pragma once
// Snapshots kept in memory for tests, answering on Poll like the real backends. A test
// installs it with ScopedEngineServices, may make the next calls fail, and reads what was
// committed.
#include "engine/platform/SnapshotQueue.h"
#include "engine/platform/SnapshotService.h"

#include <map>

namespace ocels {

class FakeSnapshots final : public SnapshotService {
public:
    FakeSnapshots() = default;
    FakeSnapshots(const FakeSnapshots&) = delete;
    FakeSnapshots& operator=(const FakeSnapshots&) = delete;

    void Open(const std::string& name, bool createIfMissing, SnapshotConflictPolicy, OpenDone done) override {
        ++opens;
        SnapshotOpenResult r;
        if (!openError.empty()) {
            r.status.error = openError;
        } else if (auto it = stored.find(name); it != stored.end()) {
            r.snapshot = it->second;
        } else if (createIfMissing) {
            r.snapshot.name = name;
        } else {
            r.status.error = "there is no snapshot '" + name + "'";
        }
        answers_.Add([r, done = std::move(done)] { done(r); });
    }
    void Commit(const Snapshot& opened, std::string data, SnapshotMetadata metadata, CommitDone done) override {
        ++commits;
        SnapshotStatus status;
        Snapshot& s = stored[opened.name];
        if (!commitError.empty()) {
            status.error = commitError;
        } else if (s.version != opened.version) {
            status.conflict = true;
            status.error = "the snapshot was saved elsewhere in the meantime; that save is kept";
        } else {
            s = {opened.name, std::move(data), std::move(metadata), s.version + 1};
        }
        if (s.version == 0) stored.erase(opened.name);
        answers_.Add([status, done = std::move(done)] { done(status); });
    }
    void List(ListDone done) override {
        SnapshotListResult r;
        if (!listError.empty()) r.status.error = listError;
        else
            for (auto& [name, s] : stored) r.snapshots.push_back(s);
        answers_.Add([r, done = std::move(done)] { done(r); });
    }
    void Poll() override { answers_.Run(); }

    std::map<std::string, Snapshot> stored;
    std::string openError, commitError, listError;  // non-empty: the calls fail with it
    int opens = 0, commits = 0;

private:
    SnapshotQueue answers_;
};

}  // namespace ocels
