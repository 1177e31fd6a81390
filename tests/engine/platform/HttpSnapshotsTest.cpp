// Snapshots on a snapshot server at 127.0.0.1: saved and read back with their metadata, two
// devices saving from the same version, a server that stalls, and replies of the wrong shape.
#include "engine/core/Log.h"
#include "engine/platform/HttpSnapshots.h"
#include "tests/engine/platform/SnapshotCalls.h"
#include "tests/support/SnapshotServer.h"

#include <chrono>

namespace ocels {
namespace {

// Shortens the waits and keeps the other default limits. A stall ends after 1 s, well inside the
// 20 s that SnapshotCalls waits before it reports a failure.
HttpLimits Quick() {
    HttpLimits l = HttpSnapshots::DefaultLimits();
    l.connectSeconds = 2;
    l.stallSeconds = 1;
    return l;
}

// The server comes first because snapshots needs its address; being destroyed last, it also
// outlives the client.
class HttpSnapshotsTest : public ::testing::Test {
protected:
    HttpSnapshotsTest() {
        Log::SetConsoleLevel(Log::Level::Error);
        // Makes the name known to the server without storing anything, so a first open without
        // create still fails.
        server.Add("OcelsCoins");
    }
    test::SnapshotServer server;
    HttpSnapshots snapshots{server.Address(), Quick()};
    test::SnapshotCalls calls{snapshots};
};

TEST_F(HttpSnapshotsTest, ASavedSnapshotComesBackWithItsMetadata) {
    EXPECT_FALSE(calls.Open("OcelsCoins", false).status.ok()) << "none yet";
    // A description that tries to add a header of its own arrives as text.
    ASSERT_TRUE(calls.Save("OcelsCoins", R"({"coins":250})", {"Snapshot\r\nX-Evil: 1", 7000, 3}).ok());
    // The server's copy is checked apart from the one read back, since an encoding mistake that
    // the client undoes itself would not show in a round trip.
    EXPECT_EQ(server.Get("OcelsCoins").data, R"({"coins":250})");
    EXPECT_EQ(server.Get("OcelsCoins").description, "Snapshot\r\nX-Evil: 1");
    for (const auto& seen : server.server.Requests()) EXPECT_EQ(seen.headers.count("X-Evil"), 0u);
    SnapshotOpenResult r = calls.Open("OcelsCoins", false);
    ASSERT_TRUE(r.status.ok()) << r.status.error;
    EXPECT_EQ(r.snapshot.data, R"({"coins":250})");
    EXPECT_EQ(r.snapshot.metadata.description, "Snapshot\r\nX-Evil: 1");
    EXPECT_EQ(r.snapshot.metadata.playedTimeMillis, 7000);
    EXPECT_EQ(r.snapshot.metadata.progressValue, 3);
    EXPECT_EQ(r.snapshot.version, 1);
    EXPECT_TRUE(calls.Commit(r.snapshot, R"({"coins":300})").ok());
    EXPECT_EQ(server.Get("OcelsCoins").version, 2);
    SnapshotListResult list = calls.List();
    ASSERT_TRUE(list.status.ok()) << list.status.error;
    ASSERT_EQ(list.snapshots.size(), 1u);
    EXPECT_EQ(list.snapshots[0].version, 2);
}

TEST_F(HttpSnapshotsTest, ASaveFromAnOlderVersionKeepsTheOneSavedInBetween) {
    ASSERT_TRUE(calls.Save("OcelsCoins", R"({"coins":10})").ok());
    Snapshot here = calls.Open("OcelsCoins", true).snapshot;
    // Both copies hold version 1. The first commit moves the server to 2, so the second arrives
    // with an old version and must not overwrite it.
    Snapshot there = calls.Open("OcelsCoins", true).snapshot;
    ASSERT_TRUE(calls.Commit(there, R"({"coins":900})").ok());
    SnapshotStatus late = calls.Commit(here, R"({"coins":20})");
    EXPECT_TRUE(late.conflict);
    EXPECT_FALSE(late.ok());
    EXPECT_EQ(server.Get("OcelsCoins").data, R"({"coins":900})");
    // Two first saves at once: the second finds one stored already.
    server.Add("Other");
    // Both are opened while nothing is stored. Once a has been saved, b still expects an empty
    // place, and that has to count as a conflict too.
    Snapshot a = calls.Open("Other", true).snapshot, b = calls.Open("Other", true).snapshot;
    ASSERT_TRUE(calls.Commit(a, "{}").ok());
    EXPECT_TRUE(calls.Commit(b, "{}").conflict);
}

TEST_F(HttpSnapshotsTest, AStalledServerIsGivenUpWithoutHoldingTheCaller) {
    // Stores a good snapshot first, so the stall is the one reason for the open to fail.
    server.Put("OcelsCoins", {R"({"coins":5})", "Snapshot", "0", "1", 1});
    server.Stall();
    bool answered = false;
    SnapshotOpenResult got;
    const auto start = std::chrono::steady_clock::now();
    // Calls the service directly, because the helper would wait for the answer and hide how long
    // the call itself takes.
    snapshots.Open("OcelsCoins", false, SnapshotConflictPolicy::LastKnownGood, [&](const SnapshotOpenResult& r) {
        answered = true;
        got = r;
    });
    // The bound of 500 ms lies below the 1 s stall limit, so a call that waited for the server
    // would exceed it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << "the call returns at once";
    EXPECT_FALSE(answered);
    // This waits by polling, and the callback of the first open may run meanwhile. The locals it
    // captured by reference are still alive, and got ends up holding this second result.
    got = calls.Open("OcelsCoins", false);
    EXPECT_FALSE(got.status.ok());
    EXPECT_NE(got.status.error.find("cannot be reached"), std::string::npos) << got.status.error;
}

TEST_F(HttpSnapshotsTest, RepliesOfTheWrongShapeAreRejected) {
    struct Case {
        const char* what;
        std::function<void(httplib::Response&)> reply;
    } cases[] = {
        {"no version", [](httplib::Response& r) { r.set_content("{}", "text/plain"); }},
        {"a version that is no number",
         [](httplib::Response& r) {
             // The version travels in the ETag as a quoted number, so a quoted word has to be
             // refused.
             r.set_header("ETag", "\"latest\"");
             r.set_content("{}", "text/plain");
         }},
        {"a played time that is no number",
         [](httplib::Response& r) {
             // A valid version is supplied, so the played time is the one thing wrong with this
             // reply.
             r.set_header("ETag", "\"1\"");
             r.set_header("X-Snapshot-Played-Time", "-5 minutes");
             r.set_content("{}", "text/plain");
         }},
        {"a reply too large", [](httplib::Response& r) {
             r.set_header("ETag", "\"1\"");
             // One byte more than the largest reply accepted.
             r.set_content(std::string(HttpSnapshots::kMaxReply + 1, 'x'), "text/plain");
         }},
        {"a server error", [](httplib::Response& r) { r.status = 500; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round replaces the handler for the same path. It refers to an element of cases,
        // which lives until the test ends.
        server.server.Handle("/snapshots/OcelsCoins", [&c](const httplib::Request&, httplib::Response& res) { c.reply(res); });
        EXPECT_FALSE(calls.Open("OcelsCoins", false).status.ok());
        // With create set, a missing snapshot would open as a new one. Taking a bad reply for that
        // would let a later save start from nothing.
        EXPECT_FALSE(calls.Open("OcelsCoins", true).status.ok()) << "not taken for a missing one either";
    }
    // A save the server takes without telling the version it became.
    server.server.Handle("/snapshots/OcelsCoins", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    // The snapshot is made by hand at version 0, so no open comes first and the failure belongs to
    // the commit's own reply.
    EXPECT_FALSE(calls.Commit({"OcelsCoins", {}, {}, 0}, "{}").ok());
    // In turn: an object in place of an array, a name that is not allowed, an entry without a
    // version, and text that does not parse.
    for (const char* list : {R"({"name":"x"})", R"([{"name":"../x","version":1}])", R"([{"name":"x"}])", "not json"}) {
        SCOPED_TRACE(list);
        server.server.Handle("/snapshots", [list](const httplib::Request&, httplib::Response& res) {
            res.set_content(list, "application/json");
        });
        EXPECT_FALSE(calls.List().status.ok());
    }
}

}  // namespace
}  // namespace ocels
