// The menu's game services and notices as the player meets them: the services window opens
// the achievements list, the notice file and the version server both announce a newer
// version, and the link buttons open their pages.
#include "engine/core/MessageBus.h"
#include "engine/core/Widgets.h"
#include "engine/platform/Application.h"
#include "engine/platform/LocalGameServices.h"
#include "engine/platform/Shell.h"
#include "menus/MenuContentWindow.h"
#include "menus/MenuNotices.h"
#include "menus/SocialWindows.h"
#include "services/HexScript.h"
#include "services/RemoteNoticeReader.h"
#include "tests/menus/MenusTest.h"
#include "tests/support/LoopbackServer.h"

#include <fstream>

namespace ocels {
namespace {

// Opens the menu with local game services, a notice file and a loopback version server, and checks
// what the player sees and which pages open. The helpers find objects by name even when inactive,
// so a hidden window can be told from a missing button. Sources for notices and versions have to
// be in place before the menu opens. The last test runs the same wait without them, as the
// counterpart to the notices being shown.
class MenuServicesTest : public test::MenusTest {
protected:
    // The notice source and the version server are set through static calls and outlive the
    // fixture, so they are put back here for the next test.
    ~MenuServicesTest() override {
        RemoteNoticeReader::SetSource({});
        HexScript::SetServer({});
    }
    void OpenMenu() {
        engine.LoadSceneNow("Menu");
        Frames(1);
    }
    // Asks for active in the hierarchy: a button that is active itself but sits in a closed window
    // does not count as shown.
    bool Shown(const char* name) {
        GameObject* o = scene().FindIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    void Click(const char* name) {
        GameObject* o = scene().FindIncludingInactive(name);
        ASSERT_NE(o, nullptr) << name;
        o->GetComponent<Button>()->Click();
    }
    // A missing object gives an empty text, so the check that the error label is not empty also
    // fails when the label is not there.
    std::string TextOf(const std::string& name) {
        GameObject* o = scene().FindIncludingInactive(name);
        return o ? o->GetComponent<Text>()->text : "";
    }
};

TEST_F(MenuServicesTest, TheAchievementsButtonOpensTheListOfTheLocalProfile) {
    OpenMenu();
    ASSERT_TRUE(GameServices::Current().SignedInAccount()) << "the menu signs the local profile in";
    EXPECT_TRUE(scene().FindIncludingInactive("LoadSnapshotButton")->GetComponent<Button>()->interactable)
        << "the cloud save's buttons heard the first news of the connection";
    // Unlocked before the list is opened, so the summary has one of its 31 entries done and the
    // row carries the [x] mark.
    GameServices::Current().UnlockAchievement("ACHIEVEMENT_GOOD_BOY");
    Find<MenuContentWindow>().ShowSocial();
    Click("AchievementsButton");
    EXPECT_TRUE(Shown(SocialWindows::kAchievementsWindow));
    EXPECT_FALSE(Shown(SocialWindows::kSocialWindow));
    EXPECT_EQ(TextOf("AchievementsSummary"), "1 / 31");
    EXPECT_EQ(TextOf("Row24"), "[x] " + Localization::Get("ACHIEVEMENT_GOOD_BOY"));
    Click("AchievementsWindowCloseButton");
    EXPECT_TRUE(Shown(SocialWindows::kSocialWindow));

    Click("SocialOptOutButton");
    // Opting out signs the profile out at once: the achievements button goes dead, a message
    // appears and the button to opt in again is offered.
    EXPECT_FALSE(GameServices::Current().SignedInAccount());
    EXPECT_FALSE(scene().FindIncludingInactive("AchievementsButton")->GetComponent<Button>()->interactable);
    EXPECT_FALSE(TextOf("SocialErrorLabel").empty());
    EXPECT_TRUE(Shown("SocialOptInButton"));
}

TEST_F(MenuServicesTest, ANoticeAndANewerVersionAreShownInTheMenu) {
    // Written before the menu opens. Version 99.0 stands for one newer than the running game, and
    // each link has its own address so that the opened pages show which button led where.
    std::ofstream(data.path() / "notices.json")
        << R"({"Main": {"Version": "99.0", "openButton": "True", "lnk": "https://ocels.invalid/event", "lnkupdate": "https://ocels.invalid/store"}})";
    test::LoopbackServer server;
    // The reply is three fields parted by tabs, with the download address second and the version
    // third.
    server.Handle(HexScript::kPath, [](const httplib::Request&, httplib::Response& res) {
        res.set_content("0\thttps://ocels.invalid/download\t99.0", "text/plain");
    });
    HexScript::SetServer(server.Url(""));
    OpenMenu();
    // Waits for the server's reply first, so the seconds that follow do not depend on how fast the
    // request was.
    scene().FindObjectOfType<HexScript>()->WaitForReply();
    Seconds(2.5f);
    EXPECT_TRUE(Shown(MenuNotices::kUpdateNotice));
    EXPECT_TRUE(Shown(MenuNotices::kOnlineButton));
    EXPECT_TRUE(Shown(MenuNotices::kVersionNotice));
    Click("UpdateNoticeButton");
    Click("VersionNoticeButton");
    Click(MenuNotices::kOnlineButton);
    Click("FanPageButton");
    // Follows the order of the clicks: the file's lnkupdate, the server's address, the file's lnk,
    // then the fan page.
    EXPECT_EQ(Shell::OpenedUrls(), (std::vector<std::string>{"https://ocels.invalid/store", "https://ocels.invalid/download",
                                                             "https://ocels.invalid/event", MenuNotices::kFanPage}));
    EXPECT_EQ(analytics.Count("Menu - Facebook"), 1u);
    EXPECT_FALSE(Shown("CommunityButton")) << "the community page is for Russian players";
}

TEST_F(MenuServicesTest, WithoutNoticesNothingIsAnnounced) {
    OpenMenu();
    // The same wait as in the test above, so the notices are not absent merely because it is too
    // early for them.
    Seconds(2.5f);
    EXPECT_FALSE(Shown(MenuNotices::kUpdateNotice));
    EXPECT_FALSE(Shown(MenuNotices::kOnlineButton));
    EXPECT_FALSE(Shown(MenuNotices::kVersionNotice));
}

}  // namespace
}  // namespace ocels
