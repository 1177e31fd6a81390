// The first scene: a new player is asked, counted into a cohort and sent into the Prison;
// a returning player goes on to the menu; the options' limit-tracking toggle and the
// connection notice.
#include "engine/core/GameObject.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeNetwork.h"
#include "engine/platform/FakePermissions.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/core/Widgets.h"
#include "menus/ConsentScene.h"
#include "menus/GDPRConsent.h"
#include "services/GDPRUrls.h"
#include "storage/PlayerPrefz.h"
#include "tests/menus/MenusTest.h"

namespace ocels {
namespace {

using G = GlobalState;

// Covers the start of the game from stored preferences to the next scene. A test prepares
// PlayerPrefs, the permissions or the network, opens the scene, and then reads back what was
// stored, sent or asked. The preparation comes before Open, because the results of the start are
// checked directly after it. The scene change itself is seen one frame later.
class ConsentTest : public test::MenusTest {
protected:
    void Open() { engine.LoadSceneNow(ConsentScene::kName); }
    GameObject& Window() { return *scene().FindIncludingInactive("GDPRWindow"); }
    // Counts the analytics events with this name. When firstTime is given, only events whose
    // "First time" parameter holds that value count, and an event without the parameter is
    // skipped.
    int Sent(const std::string& name, std::optional<bool> firstTime = {}) {
        int n = 0;
        for (const auto& e : analytics.events()) {
            if (e.name != name) continue;
            if (firstTime) {
                bool match = false;
                for (const auto& [k, v] : e.params)
                    if (k == "First time" && std::get<bool>(v) == *firstTime) match = true;
                if (!match) continue;
            }
            ++n;
        }
        return n;
    }
    FakePermissions permissions;
};

TEST_F(ConsentTest, ANewPlayerIsAskedOnceCountedIntoACohortAndEitherAnswerPlaysThePrison) {
    for (bool agreed : {true, false}) {
        SCOPED_TRACE(agreed);
        // Makes the second round a new player again. The analytics events are not cleared, which
        // is why the "Game started" count is 1 in the first round and 2 in the second.
        PlayerPrefs::DeleteAll();
        permissions.requests.clear();
        Clock::SetFixed(1709812800);  // 7 March 2024, noon UTC
        Open();
        EXPECT_TRUE(Window().activeSelf());
        EXPECT_TRUE(G::playingFirstTime);
        EXPECT_EQ(Sent("Game started", true), agreed ? 1 : 2);
        EXPECT_EQ(PlayerPrefs::GetString("COHORTDT"), "2024-3-7") << "unpadded";
        const int cohort = PlayerPrefs::GetInt("COHORTID", 0);
        EXPECT_GE(cohort, 1);
        EXPECT_LE(cohort, 64);
        EXPECT_EQ(permissions.requests.size(), 1u);
        EXPECT_TRUE(PlayerPrefz::GetBool("LOCATION_PERMISSION_ASKED", false));

        Find<GDPRConsent>().GDPRAppodealAgreeOrDisagree(agreed);
        // The default of -1 tells a stored refusal, 0, from an answer that was never stored.
        EXPECT_EQ(PlayerPrefs::GetInt("GDPRConsentAppodeal", -1), agreed ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt("GDPRfirst", 0), 1);
        EXPECT_EQ(Sent(agreed ? "GDPR - Agree" : "GDPR - Disagree"), 1);
        EXPECT_EQ(G::level, Level::Prison);
        Frames(1);
        EXPECT_EQ(Active(), "PostGameAd");
    }
}

TEST_F(ConsentTest, AReturningPlayerGoesToTheMenuWithoutAQuestionAndKeepsTheCohort) {
    PlayerPrefs::SetInt("GDPRfirst", 1);
    // An earlier refusal counts as an answer too, so the player must not be asked again.
    PlayerPrefs::SetInt("GDPRConsentAppodeal", 0);
    PlayerPrefs::SetString("COHORTDT", "2023-1-2");
    PlayerPrefs::SetInt("PLAY_COUNTER", 12);
    PlayerPrefz::SetBool("LOCATION_PERMISSION_ASKED", true);
    Open();
    EXPECT_FALSE(Window().activeSelf());
    EXPECT_FALSE(G::playingFirstTime);
    EXPECT_EQ(G::playCounter, 12);
    EXPECT_EQ(Sent("Game started", false), 1);
    EXPECT_TRUE(permissions.requests.empty()) << "asked at an earlier start";
    EXPECT_FALSE(GDPRConsent::Onceupdate);
    Frames(1);
    EXPECT_EQ(Active(), "MenuLoader");
    EXPECT_EQ(PlayerPrefs::GetString("COHORTDT"), "2023-1-2");
}

TEST_F(ConsentTest, AGrantedPermissionIsNotAskedFor) {
    permissions.granted.insert(Permission::ExternalStorageWrite);
    Open();
    EXPECT_TRUE(permissions.requests.empty());
    // The flag records that the question was put, so it stays unset when the permission was
    // already there.
    EXPECT_FALSE(PlayerPrefs::HasKey("LOCATION_PERMISSION_ASKED"));
}

// The toggle means "limit tracking" while the preference means "consent", so each is the negation
// of the other. With 1 stored the toggle shows off, and turning it on stores 0. With nothing
// stored it shows on, as for a refusal.
TEST_F(ConsentTest, LimitingTrackingInTheOptionsStoresTheOppositeConsent) {
    struct Case {
        std::optional<int> stored;
        bool shownOn;
    } cases[] = {{std::nullopt, true}, {0, true}, {1, false}};
    for (const auto& c : cases) {
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetInt("GDPRConsentAppodeal", *c.stored);
        LoadScene([](Scene& s) {
            GameObject& o = s.CreateObject("Tracking");
            Toggle& t = o.AddComponent<Toggle>();
            GDPRUrls& urls = o.AddComponent<GDPRUrls>();
            urls.limitAdTracking = &t;
            // Wires the toggle by hand, as this small scene has no options window to do it.
            t.onValueChanged.push_back([&urls](bool on) { urls.LimitDataTracking(on); });
        });
        Toggle& toggle = Find<Toggle>();
        EXPECT_EQ(toggle.isOn(), c.shownOn);
        // Sets the opposite of the shown state, so that the value really changes.
        toggle.SetIsOn(!c.shownOn);
        EXPECT_EQ(PlayerPrefs::GetInt("GDPRConsentAppodeal", -1), c.shownOn ? 1 : 0);
    }
}

TEST_F(ConsentTest, TheConnectionNoticeFollowsTheNetwork) {
    FakeNetwork network;
    // Replaces only the network and keeps the other installed services. Declared after the fake,
    // so it is destroyed first and the fake outlives its use.
    ScopedEngineServices fakes{EngineServices::Installed().With(&network)};
    network.SetOnline(false);
    Open();
    GameObject& notice = *scene().FindIncludingInactive("CheckYourConnection");
    Frames(1);
    EXPECT_TRUE(notice.activeSelf());
    network.SetOnline(true);
    Frames(1);
    EXPECT_FALSE(notice.activeSelf());
}

}  // namespace
}  // namespace ocels
