/*
 * Checks how analytics events are written, recorded and turned into text. The file tests send
 * events through JsonlAnalytics into a temporary folder, one JSON object per line, then read them
 * back with the strict ReadLines or with ReadEvents, which skips a torn line. The service tests
 * install fakes for the length of a scope and expect the previous service back afterwards. The
 * remaining tests cover the build's version string and the short text form of parameter values.
 */
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeAnalytics.h"
#include "engine/platform/JsonlAnalytics.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>

namespace ocels {
namespace {

// Uses ordered_json so that dumps keep the keys as written, which the order checks rely on. A
// broken line makes parse throw and fails the test, while a file that cannot be opened gives an
// empty list.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
}

TEST(JsonlAnalyticsTest, AppendsOneObjectPerEventWithParametersInOrder) {
    test::TempDir dir{"ocels-analytics"};
    const auto file = dir / JsonlAnalytics::kFileName;
    {
        // The block closes this writer before the next one opens the same file.
        JsonlAnalytics analytics(file);
        analytics.SendEvent("Start", {{"Enemy", "Rizuzi"}, {"Play counter", 3}, {"Time", 0.1f}, {"Ocels used", true}});
        analytics.SendEvent("Bag collected", {});
    }
    // A second run appends after the first.
    JsonlAnalytics(file).SendEvent("Text", {{"bad", std::string("caf\xe9")}, {"Z", 1}, {"A", 2}});

    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "Start");
    // Widened to a double, 0.1f would print as 0.10000000149011612, so the 0.1 here requires the
    // short form.
    EXPECT_EQ(lines[0]["params"].dump(), R"({"Enemy":"Rizuzi","Play counter":3,"Time":0.1,"Ocels used":true})");
    EXPECT_TRUE(std::regex_match(lines[0]["time"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
    EXPECT_EQ(lines[1]["event"], "Bag collected");
    // No parameters must still give an empty object, not null or a missing key.
    EXPECT_TRUE(lines[1]["params"].is_object() && lines[1]["params"].empty());
    // Keys stay in the caller's order; a text that is not UTF-8 is mended, not thrown.
    EXPECT_EQ(lines[2]["params"].dump(), "{\"bad\":\"caf\xEF\xBF\xBD\",\"Z\":1,\"A\":2}");
}

TEST(JsonlAnalyticsTest, AnUnwritableFileIsLoggedOnceAndEventsAreDropped) {
    Log::Capture log;
    test::TempDir dir{"ocels-analytics"};
    // The folder "missing" does not exist, so the file cannot be opened. Two events follow, yet
    // one message is expected.
    JsonlAnalytics analytics(dir / "missing" / "analytics.jsonl");
    analytics.SendEvent("Start", {});
    analytics.SendEvent("Start", {});
    EXPECT_EQ(log.Count("analytics events are dropped"), 1u);
}

// A run killed mid-line, or a disk that filled up, leaves a torn last line: the next run
// cuts it off before it appends, and a reader skips it.
TEST(JsonlAnalyticsTest, ATornLastLineIsSkippedWhenReadAndCutBeforeTheNextEvent) {
    test::TempDir dir{"ocels-analytics"};
    const auto file = dir / JsonlAnalytics::kFileName;
    const std::string whole = R"({"time":"t","event":"Coins","params":{"Earned":6}})";
    // The second object has neither its end nor a newline. The temporary stream closes with the
    // statement, so the text is on disk before it is read.
    std::ofstream(file) << whole << "\n" << R"({"time":"t","event":"Coi)";
    auto before = JsonlAnalytics::ReadEvents(file);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0]["params"]["Earned"], 6);
    {
        Log::Capture log;
        JsonlAnalytics(file).SendEvent("Coins", {{"Earned", 3}});
        EXPECT_TRUE(log.Contains("cut short"));
    }
    // ReadLines throws on remains of the torn line, so two parsed lines prove that it was cut and
    // not merely skipped.
    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["params"]["Earned"], 3);
    EXPECT_EQ(JsonlAnalytics::ReadEvents(file).size(), 2u);
}

TEST(FakeAnalyticsTest, RecordsWhileInstalledAndPutsBackThePreviousService) {
    EXPECT_EQ(AnalyticsService::installed(), nullptr);
    // With nothing installed, Current must still return a service that can be called and that
    // discards the event.
    AnalyticsService::Current().SendEvent("dropped", {});
    {
        FakeAnalytics outer;
        ScopedEngineServices useOuter{EngineServices::Installed().With(&outer)};
        {
            FakeAnalytics inner;
            // Guards are undone in reverse order: leaving this block brings back outer, and
            // leaving the next one brings back the empty state.
            ScopedEngineServices useInner{EngineServices::Installed().With(&inner)};
            AnalyticsService::Current().SendEvent("Coins", {{"Earned", 20}});
            EXPECT_EQ(inner.Count("Coins"), 1u);
            EXPECT_EQ(inner.Last("Coins")->Param("Earned"), AnalyticsValue(20));
            EXPECT_EQ(inner.Last("Coins")->Param("Spent"), std::nullopt);
        }
        EXPECT_EQ(AnalyticsService::installed(), &outer);
        // An event goes to the innermost service and is not passed on to the one it covers.
        EXPECT_TRUE(outer.events().empty());
    }
    EXPECT_EQ(AnalyticsService::installed(), nullptr);
}

TEST(ApplicationTest, VersionIsTheBuildsVersion) {
    EXPECT_TRUE(std::regex_match(std::string(Application::version()), std::regex(R"(\d+\.\d+\.\d+)")));
    // "0.0.0" would satisfy the pattern above, so it is ruled out separately.
    EXPECT_NE(Application::version(), "0.0.0");
}

TEST(AnalyticsValueTest, TextsAreShort) {
    EXPECT_EQ(ToText(true), "true");
    EXPECT_EQ(ToText(42), "42");
    EXPECT_EQ(ToText(0.5f), "0.5");
    EXPECT_EQ(ToText(std::string("Normal")), "Normal");
}

}  // namespace
}  // namespace ocels
