#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeAnalytics.h"
#include "rules/GlobalState.h"
#include "services/CustomEvents.h"
#include "services/LevelLoadedCustomEvent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameStateTest.h"

#include <regex>

namespace ocels {
namespace {

using Keys = std::vector<std::string>;

class CustomEventsTest : public test::GameStateTest {
protected:
    CustomEventsTest() {
        GlobalState::collectedBags = 7;
        GlobalState::collectedOcels = 2;
    }

    const FakeAnalytics::Event& Only() {
        EXPECT_EQ(analytics.events().size(), 1u);
        return analytics.events().back();
    }

    FakeAnalytics analytics;
    ScopedEngineServices fakes{EngineServices::Installed().With(&analytics)};
    Log::Capture log;
};

TEST_F(CustomEventsTest, CallerParametersComeFirstThenTheCommonOnesInOrder) {
    LoadScene({}, "Mansion");
    Seconds(1.5f);
    CustomEvents::SendEvent("Start", {"Enemy", "Rizuzi", "Play counter", 4, "Ocels used", true, "Speed", 2.5f});
    const auto& e = Only();
    EXPECT_EQ(e.name, "Start");
    EXPECT_EQ(e.Keys(), (Keys{"Enemy", "Play counter", "Ocels used", "Speed", "Collected bags", "Collected ocels",
                              "Local time", "Time since the level load", "Version"}));
    EXPECT_EQ(e.Param("Enemy"), AnalyticsValue("Rizuzi"));
    EXPECT_EQ(e.Param("Play counter"), AnalyticsValue(4));
    EXPECT_EQ(e.Param("Ocels used"), AnalyticsValue(true));
    EXPECT_EQ(e.Param("Speed"), AnalyticsValue(2.5f));
    EXPECT_EQ(e.Param("Collected bags"), AnalyticsValue(7));
    EXPECT_EQ(e.Param("Collected ocels"), AnalyticsValue(2));
    EXPECT_NEAR(std::get<float>(*e.Param("Time since the level load")), 1.5f, 0.02f);
    EXPECT_EQ(e.Param("Version"), AnalyticsValue(std::string(Application::version())));
    EXPECT_FALSE(log.Contains("even number"));
}

TEST_F(CustomEventsTest, BagAndOcelCountsOnlyInTheMansionAndHospitalScenes) {
    struct Case {
        const char* scene;
        bool counted;
    };
    for (const Case c : {Case{"Mansion", true}, Case{"Hospital", true}, Case{"Menu", false}, Case{"School", false},
                         Case{"HOSPITALv2", false}, Case{"mansion", false}}) {
        SCOPED_TRACE(c.scene);
        analytics.Clear();
        LoadScene({}, c.scene);
        CustomEvents::SendEvent("Menu - Play");
        const auto& e = Only();
        EXPECT_EQ(e.Param("Collected bags").has_value(), c.counted);
        EXPECT_EQ(e.Param("Collected ocels").has_value(), c.counted);
        EXPECT_TRUE(e.Param("Version").has_value());
    }
}

TEST_F(CustomEventsTest, AnOddArgumentCountIsLoggedAndOnlyTheCommonParametersGo) {
    LoadScene({}, "Menu");
    CustomEvents::SendEvent("Coins", {"Earned", 40, "Spent"});
    EXPECT_EQ(log.Count("Dict requires an even number of args"), 1u);
    EXPECT_EQ(Only().Keys(), (Keys{"Local time", "Time since the level load", "Version"}));
}

TEST_F(CustomEventsTest, EachEventStartsFromAnEmptyDictionary) {
    LoadScene({}, "Menu");
    CustomEvents::SendEvent("Coins", {"Earned", 40});
    CustomEvents::SendEvent("Streak", {"Streak", 3, "Streak", 4});
    ASSERT_EQ(analytics.events().size(), 2u);
    const auto& second = analytics.events()[1];
    EXPECT_FALSE(second.Param("Earned").has_value());
    // A key given twice is one parameter with the last value.
    EXPECT_EQ(second.Keys(), (Keys{"Streak", "Local time", "Time since the level load", "Version"}));
    EXPECT_EQ(second.Param("Streak"), AnalyticsValue(4));
}

TEST_F(CustomEventsTest, LocalTimeIsWrittenTheBritishWay) {
    LoadScene({}, "Menu");
    CustomEvents::SendEvent("Menu - Options");
    const auto text = std::get<std::string>(*Only().Param("Local time"));
    std::smatch m;
    ASSERT_TRUE(std::regex_match(text, m, std::regex(R"((\d\d)/(\d\d)/(\d{4}) (\d\d):(\d\d):(\d\d))"))) << text;
    EXPECT_LE(std::stoi(m[1]), 31);
    EXPECT_LE(std::stoi(m[2]), 12);
    EXPECT_LE(std::stoi(m[4]), 23) << "24-hour clock";
}

TEST_F(CustomEventsTest, SceneLoadedCarriesOnlyTheSceneNameWhenItsSceneStarts) {
    LoadScene([](Scene& s) { s.CreateObject("Analytics").AddComponent<LevelLoadedCustomEvent>(); }, "Mansion");
    EXPECT_EQ(analytics.Count("Scene loaded"), 0u) << "Start comes with the first frame";
    Frames(3);
    const auto& e = Only();
    EXPECT_EQ(e.name, "Scene loaded");
    EXPECT_EQ(e.params, (AnalyticsParams{{"Scene name", "Mansion"}}));
}

TEST_F(CustomEventsTest, AnInactiveSceneLoadedComponentWaitsForItsObject) {
    LoadScene([](Scene& s) {
        auto& o = s.CreateObject("Analytics");
        o.AddComponent<LevelLoadedCustomEvent>();
        o.SetActive(false);
    }, "Win");
    Frames(2);
    EXPECT_EQ(analytics.Count("Scene loaded"), 0u);
    scene().FindIncludingInactive("Analytics")->SetActive(true);
    Frames(1);
    EXPECT_EQ(analytics.Last("Scene loaded")->Param("Scene name"), AnalyticsValue("Win"));
}

}  // namespace
}  // namespace ocels
