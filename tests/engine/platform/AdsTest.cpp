// The local advertising service's stand-in video (it runs on real time, so through a
// paused game; it completes, can be skipped, and fails when its scene goes first), the
// test fake's own rules, the network check and the relaunch request.
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "engine/platform/Application.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeAds.h"
#include "engine/platform/FakeNetwork.h"
#include "engine/platform/InterfaceNetwork.h"
#include "engine/platform/PlaceholderAds.h"
#include "engine/platform/PlaceholderVideo.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ocels {
namespace {

// Writes down every report as one line.
struct Reports : AdsListener {
    std::vector<std::string> lines;
    void OnInitializationComplete() override { lines.push_back("initialized"); }
    // The message text is dropped here and in the other failure reports, so expectations depend on
    // the error kind alone.
    void OnInitializationFailed(AdsError e, const std::string&) override { lines.push_back(std::string("init failed ") + ToString(e)); }
    void OnAdLoaded(const std::string& u) override { lines.push_back("loaded " + u); }
    void OnAdLoadFailed(const std::string& u, AdsError e, const std::string&) override {
        lines.push_back("load failed " + u + " " + ToString(e));
    }
    void OnShowStarted(const std::string& u) override { lines.push_back("started " + u); }
    void OnShowClicked(const std::string& u) override { lines.push_back("clicked " + u); }
    void OnShowFailed(const std::string& u, AdsError e, const std::string&) override {
        lines.push_back("failed " + u + " " + ToString(e));
    }
    void OnShowCompleted(const std::string& u, AdsShowResult r) override {
        lines.push_back("completed " + u + " " + ToString(r));
    }
    // Needs at least one report, since back() on an empty vector is undefined.
    const std::string& last() const { return lines.back(); }
};

// Starts each test with an initialized service and the unit "Rewarded" loaded, so two report lines
// are already present before the test body runs.
class PlaceholderAdsTest : public test::EngineTest {
protected:
    PlaceholderAdsTest() {
        // The time scale is shared by the whole process and one test sets it to 0, so it is put
        // back to 1 both here and in the destructor.
        Time::SetTimeScale(1.0f);
        Input::Reset();
        LoadScene();
        ads.Initialize("game", true, &reports);
        ads.Load("Rewarded");
    }
    ~PlaceholderAdsTest() override {
        // Members are destroyed in reverse order, reports before ads, so the listener is unhooked
        // while both still exist.
        ads.RemoveListener(&reports);
        Time::SetTimeScale(1.0f);
    }
    GameObject* Video() { return scene().Find(PlaceholderVideo::kObjectName); }

    PlaceholderAds ads;
    Reports reports;
};

TEST_F(PlaceholderAdsTest, AVideoRunsItsRealSecondsEvenWhileTheGameIsPaused) {
    // No frame has run since the fixture made these calls, so both answers arrived during the
    // calls themselves.
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"initialized", "loaded Rewarded"}));
    Time::SetTimeScale(0.0f);
    ads.Show("Rewarded");
    EXPECT_EQ(reports.last(), "started Rewarded");
    ASSERT_NE(Video(), nullptr);
    EXPECT_TRUE(Input::state().cursorFree) << "the Skip button needs a pointer";
    // Stops 0.3 s before the end. The countdown must then read "1", which means the remainder is
    // rounded up and not cut to 0.
    Seconds(ads.videoSeconds - 0.3f);
    EXPECT_EQ(reports.last(), "started Rewarded");
    EXPECT_EQ(scene().Find("Countdown")->GetComponent<Text>()->text, "1");
    // Goes 0.2 s past the end, enough for the completion report; the object itself is given one
    // more frame to disappear.
    Seconds(0.5f);
    EXPECT_EQ(reports.last(), "completed Rewarded Completed");
    Frames(1);
    EXPECT_EQ(Video(), nullptr);
    EXPECT_FALSE(Input::state().cursorFree) << "the pointer goes back as it was";
    // Nothing to fetch again: the unit can be shown once more at once.
    ads.Show("Rewarded");
    EXPECT_EQ(reports.last(), "started Rewarded");
}

TEST_F(PlaceholderAdsTest, SkipEndsTheVideoAsSkipped) {
    ads.Show("Rewarded");
    Seconds(1.0f);
    scene().Find("Skip")->GetComponent<Button>()->Click();
    EXPECT_EQ(reports.last(), "completed Rewarded Skipped");
    // Waits out the full length, so a video still counting after the skip would add a second
    // completion. The four lines are initialized, loaded, started and completed.
    Seconds(ads.videoSeconds);
    EXPECT_EQ(reports.lines.size(), 4u) << "one report per video";
}

TEST_F(PlaceholderAdsTest, ShowsThatCannotHappenFail) {
    // This unit was never loaded; the fixture loads just "Rewarded".
    ads.Show("Interstitial");
    EXPECT_EQ(reports.last(), "failed Interstitial NotReady");
    ads.Show("Rewarded");
    // The refused second show must leave the first one running, because the scene change below
    // still has to end it with a report of its own.
    ads.Show("Rewarded");
    EXPECT_EQ(reports.last(), "failed Rewarded AlreadyShowing");
    // The scene goes while the video plays.
    LoadScene({}, "Other");
    EXPECT_EQ(reports.last(), "failed Rewarded Internal");
    // The failed video must also free the service, or later shows would be refused as
    // AlreadyShowing.
    EXPECT_FALSE(ads.showing());

    PlaceholderAds fresh;
    fresh.Initialize("", false, &reports);
    EXPECT_EQ(reports.last(), "init failed InvalidArgument");
    // Nothing is loaded here either, so NotInitialized shows that the missing initialization is
    // reported ahead of NotReady.
    fresh.Show("Rewarded");
    EXPECT_EQ(reports.last(), "failed Rewarded NotInitialized");
    fresh.RemoveListener(&reports);
}

TEST(FakeAdsTest, AnswersAsTheTestAsksAndUsesUpLoadedUnits) {
    Reports reports;
    {
        FakeAds fake;
        // Declared after the fake, so the earlier services are put back before the fake is
        // destroyed. The enclosing block ends that scope ahead of the last check.
        ScopedEngineServices useFake{EngineServices::Installed().With(&fake)};
        EXPECT_EQ(&AdsService::Current(), &fake);
        fake.Initialize("id", true, &reports);
        fake.Show("Rewarded");
        EXPECT_EQ(reports.last(), "failed Rewarded NotReady") << "a unit must be loaded first";
        fake.Load("Rewarded");
        fake.Show("Rewarded");
        // With no automatic answer set, the show stays pending until FinishShow is called, which
        // leaves room for a click in between.
        EXPECT_EQ(fake.pending, "Rewarded");
        fake.Click();
        EXPECT_EQ(reports.last(), "clicked Rewarded");
        EXPECT_TRUE(fake.FinishShow(AdsShowResult::Completed));
        EXPECT_EQ(reports.last(), "completed Rewarded Completed");
        EXPECT_FALSE(fake.IsLoaded("Rewarded")) << "a show uses the unit up";
        // From here Show answers by itself with this result, without a call to FinishShow.
        fake.answerShowsWith = AdsShowResult::Skipped;
        fake.Load("Rewarded");
        fake.Show("Rewarded");
        EXPECT_EQ(reports.last(), "completed Rewarded Skipped");
        fake.loadSucceeds = false;
        fake.Load("Rewarded");
        EXPECT_EQ(reports.last(), "load failed Rewarded Internal");
        // Counts calls to Load and not successes: two worked and the third failed.
        EXPECT_EQ(fake.loads.size(), 3u);
        fake.RemoveListener(&reports);
    }
    EXPECT_NE(dynamic_cast<PlaceholderAds*>(&AdsService::Current()), nullptr) << "the placeholder serves again";
}

TEST(NetworkTest, TheFakeStandsInWhileAliveAndTheInterfaceCheckAnswersWithoutFailing) {
    {
        FakeNetwork network;
        ScopedEngineServices useNetwork{EngineServices::Installed().With(&network)};
        // The static check asks whichever service is installed, so switching the fake offline
        // flips its answer at once.
        EXPECT_TRUE(NetworkService::IsReachable());
        network.SetOnline(false);
        EXPECT_FALSE(NetworkService::IsReachable());
    }
    EXPECT_NE(dynamic_cast<InterfaceNetwork*>(&NetworkService::Current()), nullptr);
    // Whatever this machine has, the check answers one of the three.
    const NetworkReachability r = NetworkService::Current().Reachability();
    EXPECT_TRUE(r == NetworkReachability::NotReachable || r == NetworkReachability::ReachableViaLocalArea);
}

TEST(RelaunchTest, ARelaunchStopsTheEngineAndNeedsTheCommandLine) {
    // An engine has to exist, because the relaunch is carried out by asking it to quit, as checked
    // below.
    Engine engine;
    // The request is held outside the engine object, so it is cleared at the start and again at
    // the end to keep it from reaching other tests in the process.
    Application::ClearRelaunchRequest();
    EXPECT_EQ(Application::RelaunchIfRequested(), std::nullopt) << "nothing asked, nothing done";
    // Named strings give argv writable characters that stay alive until the end of the test.
    std::string program = "ocels", flag = "--headless";
    char* argv[] = {program.data(), flag.data()};
    Application::SetCommandLine(2, argv);
    // An empty result means no error: the request was taken, and the engine stops later.
    EXPECT_EQ(Application::Relaunch(), std::nullopt);
    EXPECT_TRUE(Application::relaunchRequested());
    EXPECT_TRUE(engine.quitRequested());
    Application::ClearRelaunchRequest();
}

}  // namespace
}  // namespace ocels
