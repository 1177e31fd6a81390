#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ocels {
namespace {

HttpLimits Quick() {
    HttpLimits l;
    l.connectSeconds = 2;
    l.stallSeconds = 1;
    l.maxBytes = 1024;
    return l;
}

TEST(HttpClientTest, PostAndPutCarryTheirBodyAndHeadersAndTheReplyComesOnTheMainThread) {
    test::LoopbackServer server;
    server.Handle("/v1/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.status = req.method == "PUT" ? 201 : 200;
        res.set_header("ETag", "\"7\"");
        res.set_content(req.method + ":" + req.get_header_value("X-Game") + ":" + req.body, "text/plain");
    });
    for (const char* method : {"POST", "PUT"}) {
        SCOPED_TRACE(method);
        HttpRequest request{method, server.Url("/v1/echo"), {"X-Game: ocels"}, "id=1", Quick()};
        int calls = 0;
        HttpResponse got;
        auto call = HttpClient::Send(request, [&](const HttpResponse& r) {
            ++calls;
            got = r;
        });
        call->Wait();
        EXPECT_EQ(calls, 0) << "the reply waits for the main thread";
        MainThread::RunPending();
        MainThread::RunPending();
        ASSERT_EQ(calls, 1);
        EXPECT_TRUE(got.Ok()) << got.Problem();
        EXPECT_EQ(got.status, std::string(method) == "PUT" ? 201 : 200);
        EXPECT_EQ(got.body, std::string(method) + ":ocels:id=1");
        EXPECT_EQ(got.headers["etag"], "\"7\"");
    }
    EXPECT_EQ(server.Requests().back().body, "id=1");
}

// Every failure ends the transfer with a reason and no body; none of them throws or hangs.
TEST(HttpClientTest, FailuresEndWithAReasonAndNoBody) {
    test::LoopbackServer server;
    server.Serve("/big", std::string(4096, 'x'));
    server.Serve("/small", "ok");
    test::LoopbackServer stalled;
    stalled.Serve("/slow", "late");
    stalled.Stall();
    test::TempDir dir{"ocels-http"};
    std::ofstream(dir / "local.txt") << "secret";

    struct Case {
        const char* what;
        std::string url;
        bool ok;
        long status;  // the headers' status, also when the body then failed
        const char* problem;
    } cases[] = {
        {"a stalled server", stalled.Url("/slow"), false, 200, "cannot be reached"},
        {"an oversized reply", server.Url("/big"), false, 200, "larger than 1024"},
        {"a missing page", server.Url("/none"), false, 404, "answered 404"},
        {"a file address", "file://" + (dir / "local.txt").string(), false, 0, "cannot be reached"},
        {"a small reply", server.Url("/small"), true, 200, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HttpRequest request;
        request.url = c.url;
        request.limits = Quick();
        const HttpResponse r = HttpClient::Perform(request);
        EXPECT_EQ(r.Ok(), c.ok);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.Problem().find(c.problem), std::string::npos) << r.Problem();
        if (!c.ok) {
            EXPECT_TRUE(r.body.empty() || r.status == 404);
        }
    }
    stalled.Release();
}

TEST(HttpClientTest, ADroppedCallNeverCallsBack) {
    test::LoopbackServer stalled;
    stalled.Serve("/slow", "late");
    stalled.Stall();
    HttpRequest request;
    request.url = stalled.Url("/slow");
    request.limits = Quick();
    bool called = false;
    auto call = HttpClient::Send(request, [&](const HttpResponse&) { called = true; });
    auto cancelled = HttpClient::Send(request, [&](const HttpResponse&) { called = true; });
    cancelled->Cancel();
    call.reset();  // the owner went away mid-transfer
    cancelled->Wait();
    stalled.Release();
    MainThread::RunPending();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace ocels
