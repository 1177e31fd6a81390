#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Shell.h"
#include "engine/store/MemoryPrefs.h"
#include "engine/store/PlayerPrefs.h"
#include "services/HexScript.h"
#include "services/RemoteNoticeReader.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <fstream>

namespace ocels {
namespace {

constexpr const char* kNotice =
    R"({"Main": {"Version": "0.9", "openButton": "True", "lnk": "https://ocels.invalid/extra", "lnkupdate": "https://ocels.invalid/update"}})";

class RemoteNoticesTest : public test::GameStateTest {
protected:
    RemoteNoticesTest() {
        RemoteNoticeReader::timeoutSeconds = 1;
        HexScript::timeoutSeconds = 1;
        Shell::ClearRecord();
    }
    ~RemoteNoticesTest() override {
        RemoteNoticeReader::SetSource({});
        HexScript::SetServer({});
        RemoteNoticeReader::timeoutSeconds = 5;
        HexScript::timeoutSeconds = 5;
    }
    RemoteNoticeReader& OpenReader(const std::string& source, const std::string& version = "0.8") {
        RemoteNoticeReader::SetSource(source);
        LoadScene([&](Scene& s) {
            GameObject& o = s.CreateObject("Notices");
            update = &s.CreateObject("Update");
            online = &s.CreateObject("Online");
            reader = &o.AddComponent<RemoteNoticeReader>();
            reader->GameVersion = version;
            reader->update = update;
            reader->onlinebutton = online;
        });
        return *reader;
    }
    void Write(const std::string& text) { std::ofstream(dir / "notices.json") << text; }
    std::string File() const { return (dir / "notices.json").string(); }

    ScopedMemoryPrefs prefs;
    test::TempDir dir{"ocels-notices"};
    Log::Capture log;
    RemoteNoticeReader* reader = nullptr;
    GameObject* update = nullptr;
    GameObject* online = nullptr;
};

TEST_F(RemoteNoticesTest, TheNoticeShowsAfterItsPauseAndFollowsTheFile) {
    Write(kNotice);
    OpenReader(File());
    Seconds(1.0f);
    EXPECT_FALSE(update->activeSelf() && reader->st) << "nothing is decided in the first two seconds";
    Seconds(1.5f);
    EXPECT_TRUE(update->activeSelf());
    EXPECT_TRUE(online->activeSelf());
    reader->open();
    reader->updatelnk();
    EXPECT_EQ(Shell::OpenedUrls(), (std::vector<std::string>{"https://ocels.invalid/extra", "https://ocels.invalid/update"}));

    // The developers publish this very version and hide the button: the next look sees it.
    Write(R"({"Main": {"Version": "0.8", "openButton": "False"}})");
    Seconds(RemoteNoticeReader::kPollSeconds + 0.5f);
    EXPECT_FALSE(update->activeSelf());
    EXPECT_FALSE(online->activeSelf());
}

TEST_F(RemoteNoticesTest, AnyOtherVersionTextShowsTheNoticeAndNoVersionShowsNothing) {
    struct Case {
        const char* remote;
        bool shown;
    } cases[] = {{"0.8", false}, {"0.9", true}, {"0.7", true}, {"beta", true}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote);
        Write(std::string(R"({"Main": {"Version": ")") + c.remote + "\"}}");
        OpenReader(File());
        Seconds(2.5f);
        EXPECT_EQ(update->activeSelf(), c.shown);
    }
}

// The HTTP database on the loopback address: a good reply, then replies of the wrong shape
// (each logged and ignored, the notice kept), then a server that stalls.
TEST_F(RemoteNoticesTest, TheHttpDatabaseIgnoresBadRepliesAndSurvivesAStall) {
    // Before the server, so it outlives the answers the server may still be giving at its end.
    std::string body = R"({"Version": "0.9", "openButton": "True", "lnk": "https://ocels.invalid/extra"})";
    test::LoopbackServer server;
    server.Handle("/Main.json", [&body](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "application/json");
    });
    OpenReader(server.Url(""));
    reader->WaitForDatabase();
    Seconds(2.5f);
    ASSERT_TRUE(update->activeSelf());
    ASSERT_EQ(reader->lnk, "https://ocels.invalid/extra");

    for (std::string bad : {std::string("[1, 2, 3]"), std::string("not json"), std::string("\"Version\""),
                            "{\"Version\": \"" + std::string(20000, '9') + "\"}"}) {
        SCOPED_TRACE(bad.substr(0, 20));
        body = bad;
        const size_t lines = log.Lines().size();
        Seconds(RemoteNoticeReader::kPollSeconds + 0.5f);
        reader->WaitForDatabase();
        Frames(1);
        EXPECT_GT(log.Lines().size(), lines) << "the bad reply is logged";
        EXPECT_EQ(reader->onlineversion, "0.9");
        EXPECT_TRUE(update->activeSelf());
    }

    server.Stall();
    Seconds(RemoteNoticeReader::kPollSeconds + 0.5f);
    Frames(10);  // the frames go on while the server holds its answer
    reader->WaitForDatabase();
    Frames(1);
    EXPECT_TRUE(log.Contains("cannot be reached")) << "the stall times out";
    EXPECT_EQ(reader->onlineversion, "0.9");
    server.Release();
}

class VersionCheckTest : public RemoteNoticesTest {
protected:
    HexScript& OpenHex() {
        LoadScene([&](Scene& s) {
            canvas = &s.CreateObject("UpdateCanvas");
            canvas->SetActive(false);
            hex = &s.CreateObject("Hex").AddComponent<HexScript>();
            hex->updateCanvas = canvas;
        });
        hex->WaitForReply();
        Frames(1);
        Seconds(HexScript::kDecideAfter + 0.1f);
        return *hex;
    }
    test::LoopbackServer server;
    GameObject* canvas = nullptr;
    HexScript* hex = nullptr;
};

TEST_F(VersionCheckTest, ANewerVersionFromTheServerShowsTheUpdateNotice) {
    std::string form;
    server.Handle("/v91/display.php", [&form](const httplib::Request& req, httplib::Response& res) {
        form = req.method + " " + req.body;
        res.set_content("0\thttps://ocels.invalid/get\t99.1\n", "text/plain");
    });
    HexScript::SetServer(server.Url(""));
    OpenHex();
    EXPECT_EQ(form, "POST id=1");
    EXPECT_EQ(PlayerPrefs::GetString("thever"), "99.1");
    EXPECT_TRUE(canvas->activeSelf());
    hex->OpenToUpdate();
    EXPECT_EQ(Shell::OpenedUrls().back(), "https://ocels.invalid/get");
}

TEST_F(VersionCheckTest, AnErrorReplyOrAStalledServerLeavesTheNoticeHidden) {
    server.Handle("/v91/display.php", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("1\tno such game", "text/plain");
    });
    HexScript::SetServer(server.Url(""));
    OpenHex();
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_TRUE(log.Contains("something else than a version"));

    test::LoopbackServer stalled;
    stalled.Handle(HexScript::kPath, [](const httplib::Request&, httplib::Response& res) { res.set_content("0\tx\t99", "text/plain"); });
    stalled.Stall();
    HexScript::SetServer(stalled.Url(""));
    OpenHex();
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_TRUE(log.Contains("cannot be asked for"));
    stalled.Release();
}

TEST(VersionOrderTest, DottedVersionsCompareByTheirNumbers) {
    struct Case {
        const char* a;
        const char* b;
        std::optional<int> order;
    } cases[] = {{"0.1.0", "0.1", 0}, {"0.9", "0.10", -1}, {"1.2.3", "1.2", 1}, {"2", "10", -1},
                 {"1.x", "1.0", std::nullopt}, {"", "1.0", std::nullopt}, {"1..2", "1.0", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(HexScript::CompareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

}  // namespace
}  // namespace ocels
