// Rewarded videos: the reward the last button chose reaches its owner once the video was
// watched to the end, and nothing else pays; the service is started and the units loaded
// at creation, the rewarded unit again after each completed video. The provider-less
// facade and the offers window built on it never have a video.
#include "economy/AdsManager.h"
#include "economy/CoinsManager.h"
#include "economy/RewardSeams.h"
#include "economy/RewardedAdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeAds.h"
#include "engine/platform/FakeAnalytics.h"
#include "engine/platform/FakeNetwork.h"
#include "engine/store/MemoryPrefs.h"
#include "engine/store/SecurePrefs.h"
#include "game/AdsInitializer.h"
#include "game/OcelsManager.h"
#include "game/PauseManager.h"
#include "game/ReviveManager.h"
#include "game/SprintManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameStateTest.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

// Puts every owner of a reward into one scene and counts what reaches it. Revives arrive as a
// message, gems through the seams, and the rest shows in the scene's objects and the stored coins.
// The tests play the provider's part through the fake, deciding when and how each video ends.
class Ads : public test::GameStateTest {
protected:
    void SetUp() override {
        // The seams are global and these functions capture the fixture, so TearDown has to reset
        // them before the fixture is gone.
        RewardSeams::addGems = [this](int n) { gems += n; };
        RewardSeams::useGemVideo = [this] { ++gemVideosUsed; };
        LoadScene([this](Scene& s) {
            GameObject& gg = s.CreateObject("GG");
            revive = &gg.AddComponent<ReviveManager>();
            revive->canvas = &s.CreateObject("ReviveWindow");
            revive->moreOcelsCanvas = &s.CreateObject("MoreOcelsWindow");
            GameObject& sprintObject = s.CreateObject("Sprint");
            sprint = &sprintObject.AddComponent<SprintManager>();
            GameObject& menu = s.CreateObject("SprintMenu");
            menu.AddComponent<Canvas>();
            sprint->MENU = &menu;
            sprint->plus = &s.CreateObject("Plus");
            coinsAdded = &s.CreateObject("CoinsAdded");
            // Hidden at first, so that a coin reward can be seen to show it.
            coinsAdded->SetActive(false);
            coinButton = &s.CreateObject("CoinVideoButton");
            ads = &s.CreateObject("Ads").AddComponent<AdsInitializer>();
            ads->GG = &gg;
            ads->uicoinaddd = coinsAdded;
            ads->buttton = coinButton;
        });
        REVIVE = Subscription(MessageBus::AddListener(Messages::REVIVE, [this] { ++revives; }));
        Frames(1);
    }
    // Seams and time scale are global and would otherwise carry over into the next test, the scale
    // for instance when a test stops while the game is paused.
    void TearDown() override {
        RewardSeams::Reset();
        Time::SetTimeScale(1.0f);
    }
    // The button's two calls, then the video's end.
    void Watch(int kind, AdsShowResult result = AdsShowResult::Completed) {
        // Choosing pays nothing by itself: the kind is only looked at when the video ends.
        ads->chose(kind);
        ads->ShowAdvideo();
        // A failed assertion here leaves this helper only, not the test that called it. The fake
        // needs a show in progress, so a unit must have been loaded before.
        ASSERT_TRUE(fake.FinishShow(result));
    }

    ScopedMemoryPrefs prefs;
    FakeAnalytics analytics;
    FakeAds fake;
    FakeNetwork network;
    // Holds the addresses of the fakes above. Members are destroyed in reverse order, so standing
    // after them lets this one restore the services while they still exist.
    ScopedEngineServices fakes{EngineServices::Installed().With(&analytics).With(&fake).With(&network)};
    AdsInitializer* ads = nullptr;
    ReviveManager* revive = nullptr;
    SprintManager* sprint = nullptr;
    GameObject* coinsAdded = nullptr;
    GameObject* coinButton = nullptr;
    Subscription REVIVE;
    int revives = 0, gems = 0, gemVideosUsed = 0;
};

TEST_F(Ads, TheServiceStartsWithTheDesktopsIdentifiersAndLoadsBothUnits) {
    EXPECT_EQ(fake.gameIds, std::vector<std::string>{ads->_androidGameId});
    // The order counts in this comparison: the interstitial unit first, then the rewarded one.
    EXPECT_EQ(fake.loads, (std::vector<std::string>{"Interstitial_Android", "Rewarded_Android"}));
    Watch(AdsInitializer::kCoins);
    EXPECT_EQ(fake.loads.back(), "Rewarded_Android") << "a completed video loads the next";
    // Two loads at creation and one after the completed video; the interstitial is not loaded
    // again.
    EXPECT_EQ(fake.loads.size(), 3u);
}

TEST_F(Ads, EveryRewardReachesItsOwner) {
    // More ocels: the offer window closes, the stock is 3 and the game goes on.
    PauseManager::Instance().PauseOn(true);
    // Opened by hand, as the offer would be, so that closing it is the reward's doing.
    revive->moreOcelsCanvas->SetActive(true);
    Watch(AdsInitializer::kOcels);
    EXPECT_EQ(OcelsManager::Instance().GetAvailableOcels(), 3);
    EXPECT_FALSE(revive->moreOcelsCanvas->activeSelf());
    EXPECT_FALSE(PauseManager::Instance().IsPaused());

    // Revive.
    Watch(AdsInitializer::kRevive);
    EXPECT_EQ(revives, 1);
    // The revive is reported to analytics as well as posted as a message.
    EXPECT_EQ(analytics.Count("Revive - successful"), 1u);

    // A sprint charge: the offer window closes and the game goes on.
    PauseManager::Instance().PauseOn(true);
    Watch(AdsInitializer::kSprint);
    EXPECT_TRUE(sprint->alive);
    EXPECT_FALSE(sprint->plus.get()->activeSelf());
    EXPECT_FALSE(sprint->MENU.get()->GetComponent<Canvas>()->enabled());
    EXPECT_FALSE(PauseManager::Instance().IsPaused());

    // Five gems, and one of the day's gem videos used.
    Watch(AdsInitializer::kGems);
    EXPECT_EQ(gems, 5);
    EXPECT_EQ(gemVideosUsed, 1);

    // Ten coins, with the notice shown and the menu's video button gone.
    const int before = SecurePrefs::GetInt("COINS", 0);
    // The balance is compared with the one read just before, so the check does not depend on what
    // the earlier rewards stored.
    Watch(AdsInitializer::kCoins);
    EXPECT_EQ(SecurePrefs::GetInt("COINS", 0), before + 10);
    EXPECT_TRUE(coinsAdded->activeSelf());
    EXPECT_FALSE(coinButton->activeSelf());

    // Anything else pays nothing.
    Watch(0);
    // Both videos run to their end, and each loads the next unit, which is what lets this test
    // call Watch again and again.
    Watch(6);
    // The counters keep their values from the rewards above, so unchanged means one revive and
    // five gems, not zero.
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(gems, 5);
}

TEST_F(Ads, TheLastChoiceBeforeTheVideoEndsIsPaid) {
    // The first choice is replaced while the video is already playing. The reward is picked at the
    // end, so the revive is paid and the gems are not.
    ads->chose(AdsInitializer::kGems);
    ads->ShowAdvideo();
    ads->chose(AdsInitializer::kRevive);
    fake.FinishShow(AdsShowResult::Completed);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(gems, 0);
}

TEST_F(Ads, ASkippedOrFailedVideoPaysNothingAndLoadsNothing) {
    // Skipping does end the show, so the helper's own assertion holds; only the reward and the
    // next load are left out.
    Watch(AdsInitializer::kRevive, AdsShowResult::Skipped);
    ads->ShowAdvideo();
    ASSERT_FALSE(fake.pending) << "the skipped video used the unit up and nothing loaded it again";
    EXPECT_EQ(revives, 0);
    // Still just the two loads made at creation.
    EXPECT_EQ(fake.loads.size(), 2u);

    // After the next scene loads the units anew, a failed show is only logged.
    LoadScene([](Scene& s) { s.CreateObject("Ads").AddComponent<AdsInitializer>(); }, "Again");
    // The capture starts before the show, so that it is in place when the failure is reported.
    Log::Capture log;
    scene().FindObjectOfType<AdsInitializer>()->ShowAdvideo();
    fake.FailShow(AdsError::Internal, "video player broke");
    EXPECT_TRUE(log.Contains("Rewarded_Android")) << "the failure names the unit";
    EXPECT_TRUE(log.Contains("video player broke"));
}

TEST_F(Ads, AServiceThatDoesNotStartIsOnlyLogged) {
    FakeAds refusing;
    // Replaces the advertising service alone and keeps the other installed fakes. It is declared
    // after the fake it points to, so it is destroyed first.
    ScopedEngineServices useRefusing{EngineServices::Installed().With(&refusing)};
    // Must be set before the scene loads, because creating the component is what starts the
    // service.
    refusing.initializeSucceeds = false;
    Log::Capture log;
    LoadScene([](Scene& s) { s.CreateObject("Ads").AddComponent<AdsInitializer>(); }, "Refused");
    EXPECT_TRUE(log.Contains("advertising did not start"));
    EXPECT_FALSE(refusing.IsInitialized());
    EXPECT_TRUE(refusing.loads.empty()) << "nothing loads without the service";
}

TEST_F(Ads, TheFacadeHasNoVideoAndTheOffersWindowSaysSo) {
    EXPECT_FALSE(AdsManager::IsRewardedAdAvailable());
    EXPECT_FALSE(AdsManager::IsInterstitialAdAvailable());
    bool rewarded = false;
    AdsManager::ShowRewardedAd([&] { rewarded = true; });
    EXPECT_FALSE(rewarded);
    // An optional tells a callback that never ran (empty) from one that ran with false. The
    // interstitial call has to answer with false, while the rewarded one above stays silent.
    std::optional<bool> shown;
    AdsManager::ShowInterstitialAdIfAvailable([&](bool s) { shown = s; });
    EXPECT_EQ(shown, false);
    AdsManager::Init();
    EXPECT_EQ(analytics.Count("No rewarded ad available") + analytics.Count("No interstitial ad available"), 0u);
    // With the index at kZones, Init reports one missing rewarded ad; the call before, with the
    // index untouched, reported none.
    AdsManager::rewardedIndex = AdsManager::kZones;
    AdsManager::Init();
    // The index is static, so it is put back before the check below can fail and before other
    // tests run.
    AdsManager::rewardedIndex = 0;
    EXPECT_EQ(analytics.Count("No rewarded ad available"), 1u);

    GameObject& o = scene().CreateObject("Offers");
    auto& window = o.AddComponent<RewardedAdsManager>();
    window.watchVideoButton = &scene().CreateObject("Watch");
    window.nextVideoTime = &scene().CreateObject("NextVideo").AddComponent<Text>();
    window.ShowRewardedAdsWindow();
    EXPECT_EQ(window.nextVideoTime->text, Localization::Get("RewardedVideoUnavailable"));
    EXPECT_FALSE(window.watchVideoButton->activeSelf());
    // It keeps checking once a second.
    window.watchVideoButton->SetActive(true);
    window.nextVideoTime->text.clear();
    // Slightly more than the one second between checks.
    Seconds(1.1f);
    EXPECT_FALSE(window.watchVideoButton->activeSelf());
    EXPECT_EQ(window.nextVideoTime->text, Localization::Get("RewardedVideoUnavailable"));
    window.ShowRewardedVideo();
    EXPECT_TRUE(window.isShowingVideo) << "the flag stays set: nothing played";
    // The facade never passes the request on to the installed provider, although that one is
    // available here.
    EXPECT_EQ(fake.shows.size(), 0u);
}

}  // namespace
}  // namespace ocels
