#include "engine/core/GameObject.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Widgets.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeGameServices.h"
#include "engine/store/MemoryPrefs.h"
#include "engine/store/PlayerPrefs.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "services/Social.h"
#include "services/SocialGUI.h"
#include "services/SocialGoogle.h"
#include "tests/support/GameStateTest.h"

namespace ocels {
namespace {

// The menu's services part: the two list buttons, the notice, the opt buttons.
class SocialTest : public test::GameStateTest {
protected:
    void OpenMenu() {
        LoadScene([this](Scene& s) {
            GameObject& canvas = s.CreateObject("Canvas");
            achievements = &s.CreateObject("AchievementsButton").AddComponent<Button>();
            leaderboards = &s.CreateObject("LeaderboardsButton").AddComponent<Button>();
            error = &s.CreateObject("Error").AddComponent<Text>();
            optIn = &s.CreateObject("OptIn");
            optOut = &s.CreateObject("OptOut");
            SocialGoogle& google = canvas.AddComponent<SocialGoogle>();
            google.achievements = achievements;
            google.leaderboards = leaderboards;
            google.openAchievementsWindow = [this] { ++windowsOpened; };
            gui = &canvas.AddComponent<SocialGUI>();
            gui->socialButtons = {achievements, leaderboards};
            gui->errorLabel = error;
            gui->optInButton = optIn;
            gui->optOutButton = optOut;
            social = &canvas.AddComponent<Social>();
        }, "Menu");
        Frames(1);
    }
    bool Connected() const { return achievements->interactable && leaderboards->interactable && error->text.empty(); }

    ScopedMemoryPrefs prefs;
    FakeGameServices services;
    ScopedEngineServices fakes{EngineServices::Installed().With(&services)};
    Button* achievements = nullptr;
    Button* leaderboards = nullptr;
    Text* error = nullptr;
    GameObject* optIn = nullptr;
    GameObject* optOut = nullptr;
    SocialGUI* gui = nullptr;
    Social* social = nullptr;
    int windowsOpened = 0;
};

TEST_F(SocialTest, AFirstLaunchFallsBackToTheInteractiveSignInAndEndsConnected) {
    services.silentWorks = false;
    OpenMenu();
    EXPECT_EQ(services.silentSignIns, 1);
    EXPECT_EQ(services.interactiveSignIns, 1);
    EXPECT_TRUE(Connected()) << "the interactive outcome comes last: " << error->text;
    EXPECT_TRUE(optOut->activeSelf());
    EXPECT_FALSE(optIn->activeSelf());
    social->ShowAchievements();
    EXPECT_EQ(windowsOpened, 1) << "services without screens open the game's window";
}

TEST_F(SocialTest, ARefusedSignInOptsThePlayerOutUntilTheyOptInAgain) {
    services.silentWorks = false;
    services.interactiveWorks = false;
    OpenMenu();
    EXPECT_FALSE(Connected());
    EXPECT_FALSE(error->text.empty());
    GlobalState::socialNetworks.reset();
    EXPECT_FALSE(GlobalState::SocialNetworks()) << "the refusal is stored";
    EXPECT_TRUE(optIn->activeSelf()) << "opted out: the button offers to opt in";
    social->ShowAchievements();
    EXPECT_EQ(windowsOpened, 0) << "signed out: no list";

    services.interactiveWorks = true;
    gui->OptIn(true);
    EXPECT_TRUE(GlobalState::SocialNetworks());
    EXPECT_TRUE(Connected());
    EXPECT_TRUE(optOut->activeSelf());
}

TEST_F(SocialTest, OptingOutSignsOutAndIsKeptForTheNextLaunch) {
    OpenMenu();
    ASSERT_TRUE(Connected());
    gui->OptIn(false);
    EXPECT_EQ(services.signOuts, 1);
    EXPECT_FALSE(services.account);
    EXPECT_FALSE(Connected());
    EXPECT_TRUE(optIn->activeSelf());

    GlobalState::socialNetworks.reset();  // a new launch reads the stored choice
    const int silent = services.silentSignIns;
    OpenMenu();
    EXPECT_EQ(services.silentSignIns, silent) << "an opted-out player is not signed in";
    EXPECT_FALSE(Connected());
}

TEST_F(SocialTest, ServicesThatCannotBeMadeAvailableDisableTheListButtons) {
    services.available = false;
    services.makeAvailableWorks = false;
    OpenMenu();
    EXPECT_EQ(services.availabilityRequests, 1);
    EXPECT_EQ(services.silentSignIns, 0);
    EXPECT_FALSE(achievements->interactable);
    EXPECT_FALSE(leaderboards->interactable);
}

}  // namespace
}  // namespace ocels
