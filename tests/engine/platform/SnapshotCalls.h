#pragma once
// Calls a snapshot service and waits for its answer, as the game would over frames: Poll
// until the callback has run. For backends that answer from another thread, the wait
// yields until then (a loopback server answers within milliseconds, a stalled one is cut
// off by the backend's own timeout).
#include "engine/core/MainThread.h"
#include "engine/platform/SnapshotService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace ocels::test {

class SnapshotCalls {
public:
    explicit SnapshotCalls(SnapshotService& service) : service_(service) {}

    SnapshotOpenResult Open(const std::string& name, bool create) {
        std::optional<SnapshotOpenResult> got;
        service_.Open(name, create, SnapshotConflictPolicy::LastKnownGood, [&](const SnapshotOpenResult& r) { got = r; });
        Settle([&] { return got.has_value(); });
        return got.value_or(SnapshotOpenResult{{"no answer"}, {}});
    }
    SnapshotStatus Commit(const Snapshot& opened, const std::string& data, SnapshotMetadata meta = {}) {
        std::optional<SnapshotStatus> got;
        service_.Commit(opened, data, meta, [&](const SnapshotStatus& s) { got = s; });
        Settle([&] { return got.has_value(); });
        return got.value_or(SnapshotStatus{"no answer"});
    }
    SnapshotListResult List() {
        std::optional<SnapshotListResult> got;
        service_.List([&](const SnapshotListResult& r) { got = r; });
        Settle([&] { return got.has_value(); });
        return got.value_or(SnapshotListResult{{"no answer"}, {}});
    }
    // Opens (creating) and commits `data` in one go.
    SnapshotStatus Save(const std::string& name, const std::string& data, SnapshotMetadata meta = {}) {
        SnapshotOpenResult opened = Open(name, true);
        if (!opened.status.ok()) return opened.status;
        return Commit(opened.snapshot, data, meta);
    }

private:
    template <class Done>
    void Settle(Done done) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < give_up) {
            service_.Poll();
            MainThread::RunPending();
            if (!done()) std::this_thread::yield();
        }
        if (!done()) ADD_FAILURE() << "the snapshot service never answered";
    }

    SnapshotService& service_;
};

}  // namespace ocels::test
