// A level that comes as a bundle, played the way a player starts it: from the menu, through
// the transit screen's downloader, into the level opened from the content cache; the next
// run opens the cached bundle and fetches nothing.
#include "app/runner/HeadlessApp.h"
#include "engine/bundle/ContentBundles.h"
#include "engine/core/Log.h"
#include "rules/GlobalState.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace ocels {
namespace {

namespace fs = std::filesystem;

nlohmann::json PlayHospital(const fs::path& data, const std::string& contentUrl) {
    test::ResetProcessState();
    RunOptions o;
    o.headless = true;
    o.seed = 3;
    o.dataDir = data.string();
    o.contentUrl = contentUrl;
    o.script = std::string(OCELS_SOURCE_DIR) + "/tests/app/scenarios/hospital_download.txt";
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadless(o, out, err), 0) << err.str();
    ContentBundles::SetAddress({});
    test::ResetProcessState();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '{') return nlohmann::json::parse(line);
    ADD_FAILURE() << "no dump: " << err.str();
    return {};
}

class LevelBundleScenarioTest : public test::ProcessStateTest {};

TEST_F(LevelBundleScenarioTest, TheHospitalArrivesAsABundleAndTheNextRunOpensItFromTheCache) {
    Log::SetConsoleLevel(Log::Level::Error);
    test::TempDir data("ocels-bundle-run");
    EXPECT_EQ(PlayHospital(data.path(), "").value("scene", ""), "Hospital");
    const fs::path cached = data.path() / "cache" / "bundles" / "Hospital" / "v1" / "Hospital.level";
    ASSERT_TRUE(fs::exists(cached));
    const auto written = fs::last_write_time(cached);

    // An address with nothing behind it: only the cache can give the level now.
    test::TempDir empty("ocels-no-server");
    EXPECT_EQ(PlayHospital(data.path(), "file://" + empty.path().string()).value("scene", ""), "Hospital");
    EXPECT_EQ(fs::last_write_time(cached), written) << "the cached bundle was fetched again";
}

}  // namespace
}  // namespace ocels
