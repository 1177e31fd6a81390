#pragma once
// Runs a scenario of tests/app/scenarios headless, with a seed, in a fresh data folder, and
// gives back every dump it printed, in order. The run seeds the game's random numbers and
// fills the global state; both are put back afterwards, so the tests after it start as they
// would have.
#include "app/runner/HeadlessApp.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "rules/GlobalState.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/TempDir.h"

#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace ocels::test {

// One launch of the program on the data folder `dataDir` (kept, so a second launch on it
// finds what the first one stored), running the scenario. dumpAtEnd adds the runner's own
// dump after the last step.
inline std::vector<nlohmann::json> RunScenarioDumpsIn(const std::string& dataDir, const std::string& name,
                                                      uint64_t seed, bool dumpAtEnd = false) {
    Log::SetConsoleLevel(Log::Level::Error);
    test::ResetProcessState();
    struct Restore {
        std::mt19937_64 state = Random::gen();
        ~Restore() {
            Random::gen() = state;
            test::ResetProcessState();
            Clock::SetFixed(std::nullopt);
        }
    } restore;
    RunOptions o;
    o.headless = true;
    o.seed = seed;
    o.dataDir = dataDir;
    o.dump = dumpAtEnd;
    o.script = std::string(OCELS_SOURCE_DIR) + "/tests/app/scenarios/" + name;
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadless(o, out, err), 0) << err.str();
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '{') dumps.push_back(nlohmann::json::parse(line));
    return dumps;
}

// The same in a fresh data folder of its own.
inline std::vector<nlohmann::json> RunScenarioDumps(const std::string& name, uint64_t seed, bool dumpAtEnd = false) {
    TempDir data("ocels-scenario");
    return RunScenarioDumpsIn(data.path().string(), name, seed, dumpAtEnd);
}

// The entry of a dump's list (objects, monsters, portals...) whose "name" is `name`; a test
// failure and an empty entry when there is none.
inline const nlohmann::json& Named(const nlohmann::json& list, const std::string& name) {
    for (const nlohmann::json& item : list)
        if (item.value("name", "") == name) return item;
    static const nlohmann::json none;
    ADD_FAILURE() << "no " << name << " in " << list.dump();
    return none;
}

// Where a dump's object stands; far away when it has no position (inactive).
inline glm::vec3 PositionOf(const nlohmann::json& dump, const std::string& name) {
    const nlohmann::json& p = Named(dump["objects"], name)["position"];
    return p.is_array() ? glm::vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>()) : glm::vec3(1e9f);
}

}  // namespace ocels::test
