// The cloud save in the real menu's social window, against snapshots kept in memory: the
// buttons follow the connection, a load replaces the balance, a snapshot that does not
// read changes nothing, saves build the metadata, and every failure ends in an alert.
#include "economy/CoinsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "engine/platform/Alert.h"
#include "engine/platform/FakeSnapshots.h"
#include "engine/platform/HttpSnapshots.h"
#include "engine/store/SecurePrefs.h"
#include "menus/CloudSaveWindow.h"
#include "menus/SavedGames.h"
#include "menus/SnapshotChooser.h"
#include "rules/Messages.h"
#include "storage/StoredKeys.h"
#include "tests/menus/MenusTest.h"
#include "tests/support/SnapshotServer.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <nlohmann/json.hpp>

namespace ocels {
namespace {

// Shared by what the tests store and what the window asks for; under another name a load would
// find nothing.
constexpr const char* kName = CloudSaveWindow::kSnapshotName;

// Puts an in-memory service behind the real menu. Requests stay unanswered until Poll is called,
// so a test can look at the state between asking and answering.
class SavedGamesTest : public test::MenusTest {
protected:
    void SetUp() override {
        // The fake service is already installed, as members are built before SetUp runs, so the
        // menu opens against it. Alerts shown by an earlier test are dropped first.
        MenusTest::SetUp();
        Alert::ClearShown();
        OpenMenu();
    }
    // The bus is emptied with every scene: the COINS posts are listened to again.
    void OpenMenu() {
        engine.LoadSceneNow("Menu");
        Frames(1);
        // Cleared after the load, so a test counts only the posts that its own actions cause.
        coinsPosted.clear();
        MessageBus::AddListener(Messages::COINS, std::function<void(int)>([this](int c) { coinsPosted.push_back(c); }));
    }
    // Looked up on each call because OpenMenu replaces the scene; a reference kept over it would
    // dangle.
    SavedGames& Saved() { return Find<SavedGames>(); }
    // Runs the service's answers (the social window polls each frame while it shows).
    void Answer() {
        // The first poll answers the open. A request made from within that answer, such as the
        // commit of a save, gets its own answer in the second.
        snapshots.Poll();
        snapshots.Poll();
    }
    // Writes to the service directly, past the save code, so the data may be unreadable on
    // purpose.
    void Store(const std::string& data, SnapshotMetadata meta = {}) { snapshots.stored[kName] = {kName, data, meta, 1}; }
    const AlertText& LastAlert() {
        // Static, so that the returned reference stays valid when no alert was shown; a test then
        // compares against empty texts and fails instead of crashing.
        static const AlertText none;
        return Alert::Shown().empty() ? none : Alert::Shown().back();
    }
    int Balance() { return CoinsManager::Instance().GetCoinsAvailable(); }
    // Stores the value before the menu opens, so that the menu starts from it. This reloads the
    // scene: references to its objects taken earlier are no longer valid.
    void SetBalance(int coins) {
        SecurePrefs::SetInt(StoredKeys::COINS, coins);
        OpenMenu();
    }

    // Declared before the scope that holds its address. Members are destroyed in reverse order, so
    // the fake outlives its use as the installed service.
    FakeSnapshots snapshots;
    ScopedEngineServices withSnapshots{EngineServices::Installed().With(&snapshots)};
    std::vector<int> coinsPosted;
};

TEST_F(SavedGamesTest, TheButtonsWorkOnlyWhileTheServicesAreConnected) {
    SavedGames& s = Saved();
    const glm::vec4 grey{0.5f, 0.5f, 0.5f, 1.0f};
    // The menu signs the local profile in as it opens, and the buttons heard it.
    EXPECT_TRUE(s.loadSnapshot->interactable);
    // Off, on and off again: the buttons must follow each change, not just the first message.
    MessageBus::Post(Messages::SOCIAL_CONNECTION_STATUS, false);
    EXPECT_FALSE(s.loadSnapshot->interactable);
    EXPECT_FALSE(s.saveSnapshot->interactable);
    EXPECT_EQ(s.labelloadSnapshot->color, grey);
    EXPECT_EQ(s.labelsaveSnapshot->color, grey);
    MessageBus::Post(Messages::SOCIAL_CONNECTION_STATUS, true);
    EXPECT_TRUE(s.loadSnapshot->interactable);
    EXPECT_TRUE(s.saveSnapshot->interactable);
    EXPECT_EQ(s.labelloadSnapshot->color, glm::vec4(1.0f));
    MessageBus::Post(Messages::SOCIAL_CONNECTION_STATUS, false);
    EXPECT_FALSE(s.loadSnapshot->interactable);
    EXPECT_EQ(s.labelsaveSnapshot->color, grey);
}

TEST_F(SavedGamesTest, LoadingReplacesTheBalanceWhateverItWas) {
    // 900 is the telling case: adding would give 1150 and keeping the larger would give 900, so
    // 250 can only be a replacement.
    for (int before : {0, 900}) {
        SCOPED_TRACE(before);
        SetBalance(before);
        // The extra key must not get in the way of reading the coins.
        Store(R"({"coins": 250, "gems": 3})");
        Saved().LoadSnapshot();
        EXPECT_EQ(Balance(), before) << "nothing changes before the service answers";
        Answer();
        EXPECT_EQ(Balance(), 250);
        EXPECT_EQ(SecurePrefs::GetInt(StoredKeys::COINS), 250);
        // Exactly one post, which holds for both rounds because SetBalance reopens the menu and
        // empties the list.
        EXPECT_EQ(coinsPosted, std::vector<int>{250});
        EXPECT_EQ(LastAlert().title, Localization::Get("Success"));
        EXPECT_EQ(LastAlert().message, "Snapshot loaded");
        EXPECT_EQ(LastAlert().button, Localization::Get("OK"));
    }
}

TEST_F(SavedGamesTest, ASnapshotThatDoesNotReadIsRejectedAndTheBalanceStays) {
    SetBalance(480);
    // The data fails at different depths: text that is not JSON, an array instead of an object, no
    // coins key, coins as a string, a fraction, a negative number and one above 2147483647, the
    // largest 32-bit int.
    for (const char* data : {"", "coins: 12", "[250]", R"({"gems": 250})", R"({"coins": "250"})", R"({"coins": 2.5})",
                             R"({"coins": -40})", R"({"coins": 99999999999})"}) {
        SCOPED_TRACE(data);
        // Without this, the alert from the round before would satisfy the checks of a round that
        // showed none.
        Alert::ClearShown();
        Store(data);
        Saved().LoadSnapshot();
        Answer();
        EXPECT_EQ(Balance(), 480);
        EXPECT_EQ(SecurePrefs::GetInt(StoredKeys::COINS), 480);
        EXPECT_TRUE(coinsPosted.empty());
        EXPECT_EQ(LastAlert().title, "Error");
        EXPECT_FALSE(LastAlert().message.empty());
    }
}

TEST_F(SavedGamesTest, AFailedOpenIsToldAndChangesNothing) {
    SetBalance(75);
    // Nothing stored yet, then the services failing outright.
    Saved().LoadSnapshot();
    Answer();
    EXPECT_EQ(LastAlert().title, "Open Snapshots Failed");
    snapshots.openError = "the services are signed out";
    // Both requests are made before either is answered, and both stop at the open. The commit
    // count of zero below proves that the failed save wrote nothing.
    Saved().LoadSnapshot();
    Saved().CreateSnapshot();
    Answer();
    EXPECT_EQ(LastAlert().title, "Open Snapshots Failed");
    EXPECT_EQ(LastAlert().message, "the services are signed out");
    EXPECT_EQ(Balance(), 75);
    EXPECT_EQ(snapshots.commits, 0);
}

TEST_F(SavedGamesTest, SavesKeepTheBalanceAndCountPlayedTimeAndProgress) {
    SetBalance(130);
    Seconds(2.5f);
    // Taken right before each save with no frame between, so the test and the save round the same
    // moment down to whole seconds.
    const auto whole = [] { return static_cast<int64_t>(std::floor(Time::realtimeAsDouble())); };
    const int64_t first = whole();
    Saved().CreateSnapshot();
    Answer();
    EXPECT_EQ(LastAlert().message, "Snapshot saved");
    Seconds(1.0f);
    const int64_t second = whole();
    Saved().CreateSnapshot();
    Answer();
    const Snapshot& s = snapshots.stored.at(kName);
    EXPECT_EQ(nlohmann::json::parse(s.data)["coins"], 130);
    EXPECT_EQ(s.metadata.description, "Snapshot");
    EXPECT_EQ(s.metadata.progressValue, 2);
    // Each save adds the whole seconds on the clock to the time already stored. With the clock at
    // 2.5 s and then 3.5 s, the sum is (2 + 3) * 1000 = 5000 ms.
    EXPECT_EQ(s.metadata.playedTimeMillis, (first + second) * 1000);
    // Nothing was stored beforehand, so two saves give version 2, just as they give progress 2.
    EXPECT_EQ(s.version, 2);
}

TEST_F(SavedGamesTest, AFailedCommitIsToldAsAnError) {
    // The open still succeeds here, so the failure comes at the second step and is titled
    // differently from a failed open.
    snapshots.commitError = "quota exceeded";
    Saved().CreateSnapshot();
    Answer();
    EXPECT_EQ(LastAlert().title, "Error");
    EXPECT_EQ(LastAlert().message, "quota exceeded");
}

TEST_F(SavedGamesTest, TheChooserLoadsTheSnapshotPickedOrSavesANewOne) {
    SetBalance(10);
    // Progress starts at 4, so that the save further down can be seen to count on from it.
    Store(R"({"coins": 640})", {"Snapshot", 61000, 4});
    Saved().ShowSavedGames();
    Answer();
    // This reference may be kept, since the test loads no scene after it.
    SnapshotChooser& chooser = *Saved().chooser;
    ASSERT_TRUE(chooser.window->activeSelf());
    EXPECT_EQ(chooser.title->text, "Ocels - The Horror Game");
    ASSERT_TRUE(chooser.rows[0]->gameObject().activeSelf());
    // One snapshot is stored, so one row is filled and the next must be hidden.
    EXPECT_FALSE(chooser.rows[1]->gameObject().activeSelf());
    chooser.rows[0]->Click();
    Answer();
    EXPECT_FALSE(chooser.window->activeSelf());
    EXPECT_EQ(Balance(), 640);

    Saved().ShowSavedGames();
    Answer();
    chooser.NewSnapshot();
    Answer();
    EXPECT_EQ(LastAlert().message, "Snapshot saved");
    // 4 + 1: the new snapshot goes under the same name and continues the stored progress instead
    // of starting over.
    EXPECT_EQ(snapshots.stored.at(kName).metadata.progressValue, 5);

    snapshots.listError = "no connection";
    Saved().ShowSavedGames();
    Answer();
    EXPECT_EQ(LastAlert().title, "Error");
    EXPECT_EQ(LastAlert().message, "no connection");
}

// The same window against a snapshot server on 127.0.0.1, as the options' address sets it.
class SavedGamesServerTest : public test::MenusTest {
protected:
    // The snapshot name and the balance must be in place before the menu opens. The social window
    // is opened last: no test here calls Poll, so answers arrive only through that window's own
    // polling each frame.
    void SetUp() override {
        MenusTest::SetUp();
        Alert::ClearShown();
        server.Add(kName);
        SecurePrefs::SetInt(StoredKeys::COINS, 300);
        engine.LoadSceneNow("Menu");
        Frames(1);
        OpenSocial();
    }
    // The social window, connected, as the player opens it.
    void OpenSocial() {
        // Connecting comes before any click, as the snapshot buttons do not work while
        // disconnected. A reloaded menu needs this call again.
        MessageBus::Post(Messages::SOCIAL_CONNECTION_STATUS, true);
        ButtonNamed("SocialButton").Click();
    }
    static HttpLimits Quick() {
        HttpLimits l = HttpSnapshots::DefaultLimits();
        l.connectSeconds = 2;
        // Short, so that the stalled server is given up on soon, yet it has to outlast the 30
        // frames during which that test expects no alert.
        l.stallSeconds = 1;
        return l;
    }
    // Frames go on until an alert shows (the reply comes from the server's thread).
    bool FramesUntilAlert() {
        // Measured in real time, since the reply depends on another thread and not on game time.
        // The 20 s lie far above the connect and stall limits and only keep a broken run from
        // hanging.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Returns at once if an alert is already in the list, so clear the list before waiting for
        // a second one.
        while (Alert::Shown().empty() && std::chrono::steady_clock::now() < giveUp) {
            Frames(1);
            std::this_thread::yield();
        }
        return !Alert::Shown().empty();
    }
    Button& ButtonNamed(const char* name) { return *scene().FindIncludingInactive(name)->GetComponent<Button>(); }
    int Balance() { return CoinsManager::Instance().GetCoinsAvailable(); }

    // The order matters: the client needs the server's address and the scope needs the client.
    // Destruction runs the other way round.
    test::SnapshotServer server;
    HttpSnapshots snapshots{server.Address(), Quick()};
    ScopedEngineServices withServer{EngineServices::Installed().With(&snapshots)};
};

TEST_F(SavedGamesServerTest, TheBalanceSavedOnTheServerComesBack) {
    ButtonNamed("SaveSnapshotButton").Click();
    ASSERT_TRUE(FramesUntilAlert());
    EXPECT_EQ(Alert::Shown().back().message, "Snapshot saved");
    EXPECT_EQ(nlohmann::json::parse(server.Get(kName).data)["coins"], 300);
    EXPECT_EQ(server.Get(kName).description, "Snapshot");
    EXPECT_EQ(server.Get(kName).progress, "1");

    // Lowers the local balance and reopens the menu, so that the 300 seen at the end can only have
    // come from the server.
    SecurePrefs::SetInt(StoredKeys::COINS, 20);
    engine.LoadSceneNow("Menu");
    Frames(1);
    OpenSocial();
    // Otherwise the wait below would end immediately on the alert of the save.
    Alert::ClearShown();
    ButtonNamed("LoadSnapshotButton").Click();
    ASSERT_TRUE(FramesUntilAlert());
    EXPECT_EQ(Alert::Shown().back().message, "Snapshot loaded");
    EXPECT_EQ(Balance(), 300);
}

TEST_F(SavedGamesServerTest, AStalledServerTimesOutWhileTheMenuGoesOn) {
    // Readable data with a different balance: if the stalled reply were applied after all, 9000
    // would show up in place of 300.
    server.Put(kName, {R"({"coins": 9000})", "Snapshot", "0", "1", 1});
    server.Stall();
    ButtonNamed("LoadSnapshotButton").Click();
    const uint64_t before = Time::frameCount();
    Frames(30);
    EXPECT_EQ(Time::frameCount(), before + 30) << "frames go on while the server is silent";
    EXPECT_TRUE(Alert::Shown().empty());
    ASSERT_TRUE(FramesUntilAlert());
    EXPECT_EQ(Alert::Shown().back().title, "Open Snapshots Failed");
    EXPECT_EQ(Balance(), 300);
}

TEST_F(SavedGamesServerTest, ASnapshotOnTheServerThatDoesNotReadChangesNothing) {
    // The transfer works and the content is at fault, hence the title "Error" and not the one for
    // a failed open.
    server.Put(kName, {R"({"coins": "lots"})", "Snapshot", "0", "1", 1});
    ButtonNamed("LoadSnapshotButton").Click();
    ASSERT_TRUE(FramesUntilAlert());
    EXPECT_EQ(Alert::Shown().back().title, "Error");
    EXPECT_EQ(Balance(), 300);
    EXPECT_EQ(SecurePrefs::GetInt(StoredKeys::COINS), 300);
}

}  // namespace
}  // namespace ocels
