#pragma once
// Saved-game snapshots, as the game services keep them: a named blob of bytes with a little
// metadata (a description, the played time, a progress value) and a version that moves on
// at every commit. Every call answers later, through its callback, on the main thread (at
// Poll, or through the engine's main-thread queue for a backend on the network), so a slow
// or silent backend never holds a frame.
//
// Conflicts: a commit names the version it opened. When the stored snapshot has moved on
// since (another device saved in between), the last known good version, the one already
// stored, is kept and the commit fails with a conflict; nothing is overwritten.
//
// The default is a folder (FolderSnapshots); HttpSnapshots talks to a server; tests install
// FakeSnapshots through ScopedEngineServices.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ocels {

struct SnapshotMetadata {
    std::string description;
    int64_t playedTimeMillis = 0;
    int64_t progressValue = 0;
};

// An opened snapshot: what is stored now, and the version a commit must match.
struct Snapshot {
    std::string name;
    std::string data;  // the stored bytes; empty for one just created
    SnapshotMetadata metadata;
    int64_t version = 0;  // 0: not stored yet
};

enum class SnapshotConflictPolicy { LastKnownGood };

// How a call ended: `error` is empty on success. `conflict` marks a commit refused because
// the stored snapshot had moved on.
struct SnapshotStatus {
    std::string error;
    bool conflict = false;
    bool ok() const { return error.empty(); }
};

struct SnapshotOpenResult {
    SnapshotStatus status;
    Snapshot snapshot;
};

struct SnapshotListResult {
    SnapshotStatus status;
    std::vector<Snapshot> snapshots;  // names and metadata; data may be left out
};

class SnapshotService {
public:
    using OpenDone = std::function<void(const SnapshotOpenResult&)>;
    using CommitDone = std::function<void(const SnapshotStatus&)>;
    using ListDone = std::function<void(const SnapshotListResult&)>;

    virtual ~SnapshotService() = default;
    // Opens `name`; a missing one is an error unless `createIfMissing`, which gives an
    // empty snapshot of version 0.
    virtual void Open(const std::string& name, bool createIfMissing, SnapshotConflictPolicy policy, OpenDone done) = 0;
    // Stores `data` and `metadata` as the next version of `opened`.
    virtual void Commit(const Snapshot& opened, std::string data, SnapshotMetadata metadata, CommitDone done) = 0;
    // Every stored snapshot, for the chooser.
    virtual void List(ListDone done) = 0;
    // Runs the callbacks of the calls that have finished. Once a frame, on the main thread.
    virtual void Poll() {}

    // The installed service, or the folder in the data folder when none is installed.
    static SnapshotService& Current();
    // Installs `service` (not owned); null goes back to the data folder's.
    static void SetCurrent(SnapshotService* service);
    static SnapshotService* installed();

    // Whether `name` may name a snapshot: letters, digits, '-', '_' and '.', not starting
    // with '.', at most 64 characters (it becomes a file name and a path in an address).
    static bool IsValidName(const std::string& name);
};

}  // namespace ocels
