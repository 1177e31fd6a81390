// How much of a level Rizuzi searches: a real game is started (Normal, Rizuzi), the
// player stands cloaked at the spawn so the monster only patrols, the monster is woken and
// followed for ten minutes of game time, and each room it set foot in is counted. One JSON
// line per seed with the share of rooms entered on each floor and the rooms never entered,
// then one with the figures over all seeds.
//
//   bench_patrol [--level L] [--seeds N] [--first-seed S] [--minutes M] [--difficulty D]
#include "app/runner/GameBoot.h"
#include "app/runner/GameStart.h"
#include "app/runner/HeadlessApp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/level/LoadedLevel.h"
#include "engine/nav/NavMeshAgent.h"
#include "monsters/EnemyManager.h"
#include "monsters/EnemyParent.h"
#include "monsters/FloorManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "tests/support/TempDir.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace ocels;

// The room whose floor plan and storey hold `p`, or nullptr in a wall or on a stair between two.
const LevelRoom* RoomAt(const LevelData& level, const glm::vec3& p) {
    for (const LevelRoom& room : level.rooms) {
        const LevelStorey* storey = nullptr;
        for (const LevelStorey& s : level.storeys)
            if (s.index == room.storey) storey = &s;
        if (!storey || p.y < storey->base - 0.5f || p.y > storey->base + storey->height - 0.5f) continue;
        if (room.rect.Contains(p.x, p.z)) return &room;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 5;
    uint64_t firstSeed = 1;
    float minutes = 10.0f;
    RunOptions selection;
    selection.level = "Mansion";
    selection.monster = "Rizuzi";
    selection.difficulty = "Normal";
    CLI::App app{"Rizuzi's patrol through a level (the Mansion unless told): the rooms it enters"};
    app.add_option("--level", selection.level, "Level to patrol");
    app.add_option("--seeds", seeds, "Games to watch")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", firstSeed, "Seed of the first game; the others follow");
    app.add_option("--minutes", minutes, "Game minutes of patrol per seed")->check(CLI::PositiveNumber);
    app.add_option("--difficulty", selection.difficulty, "Difficulty (the monster's speed)");
    bool trace = false;
    app.add_flag("--trace", trace, "Where the monster is every ten seconds, its room, target and speed, to stderr");
    CLI11_PARSE(app, argc, argv);
    Log::SetConsoleLevel(Log::Level::Error);

    constexpr float kDt = 1.0f / 60.0f;
    std::map<int, std::vector<double>> shares;  // floor -> share per seed
    std::vector<double> wholeShares;            // the whole level, per seed
    bool failed = false;
    for (int i = 0; i < seeds; ++i) {
        test::TempDir data("ocels-bench-patrol");
        GlobalState::ResetForTests();
        Engine engine;
        const uint64_t seed = firstSeed + static_cast<uint64_t>(i);
        GameBoot boot({data.path().string(), seed, true});
        engine.LoadSceneNow(GameBoot::kFirstScene);
        std::ostringstream errors;
        auto step = [&](int n) {
            for (int k = 0; k < n; ++k) engine.Step(kDt);
        };
        if (auto e = StartGame(engine, [&] { ApplySelection(selection, errors); }, step)) {
            std::cerr << "seed " << seed << ": " << *e << "\n";
            failed = true;
            continue;
        }
        Scene& scene = *engine.activeScene();
        const LoadedLevel* loaded = LoadedLevel::Of(scene);
        EnemyParent* monster = EnemyManager::Instance().CurrentEnemy();
        if (!loaded || !monster) {
            std::cerr << "seed " << seed << ": no level data or no monster\n";
            failed = true;
            continue;
        }
        // Unseen, the player is never chased: what follows is the patrol alone.
        MessageBus::Post(Messages::CLOAK_EFFECT, true);
        MessageBus::Post(Messages::MONSTER_ACTIVATED);

        std::set<std::string> entered;
        const int frames = static_cast<int>(minutes * 60.0f / kDt);
        int chases = 0, stepped = 0;
        float walked = 0.0f;
        glm::vec3 last = monster->transform().position();
        for (; stepped < frames && engine.activeScene() == &scene; ++stepped) {
            engine.Step(kDt);
            if (monster->CurrentState() != EnemyParent::State::Patrolling) ++chases;
            if (stepped % 6 == 0) {
                const glm::vec3 at = monster->transform().position();
                walked += glm::length(at - last);
                last = at;
                const LevelRoom* room = RoomAt(*loaded->data, at);
                if (room) entered.insert(room->name);
                if (trace && stepped % 600 == 0) {
                    // Where it goes and how: a patrol held at an edge shows no speed and a steady distance.
                    const NavMeshAgent& a = *monster->agent;
                    const glm::vec3 to = a.destination(), steer = a.steeringTarget();
                    std::cerr << "seed " << seed << " t=" << static_cast<int>(static_cast<float>(stepped) * kDt) << " at "
                              << at.x << " " << at.y << " " << at.z << " in " << (room ? room->name : "-") << " to "
                              << to.x << " " << to.y << " " << to.z << " left " << a.remainingDistance() << " steer "
                              << steer.x << " " << steer.y << " " << steer.z << " speed " << glm::length(a.velocity())
                              << "\n";
                }
            }
        }

        nlohmann::json floors = nlohmann::json::object(), missed = nlohmann::json::array();
        std::map<int, std::pair<int, int>> count;  // floor -> entered, rooms
        for (const LevelRoom& room : loaded->data->rooms) {
            float base = 0.0f;
            for (const LevelStorey& s : loaded->data->storeys)
                if (s.index == room.storey) base = s.base;
            const int floor = FloorManager::Instance().GetFloor(base + 0.1f);
            auto& [in, all] = count[floor];
            ++all;
            if (entered.count(room.name)) ++in;
            else missed.push_back(room.name);
        }
        for (auto& [floor, c] : count) {
            const double share = static_cast<double>(c.first) / c.second;
            shares[floor].push_back(share);
            floors[std::to_string(floor)] = {{"entered", c.first}, {"rooms", c.second}, {"share", share}};
        }
        const double whole = static_cast<double>(entered.size() > 0 ? loaded->data->rooms.size() - missed.size() : 0) /
                             static_cast<double>(std::max<size_t>(1, loaded->data->rooms.size()));
        wholeShares.push_back(whole);
        nlohmann::json line{{"level", selection.level}, {"seed", seed}, {"minutes", minutes}, {"share", whole},
                            {"floors", floors}, {"neverEntered", missed},
                            {"framesNotPatrolling", chases},
                            {"gameSeconds", static_cast<float>(stepped) * kDt}, {"metresWalked", std::round(walked)}};
        std::cout << line.dump() << "\n";
    }
    nlohmann::json summary = nlohmann::json::object();
    double lowest = 1.0;
    for (auto& [floor, v] : shares) {
        double sum = 0;
        for (double x : v) sum += x;
        const double least = *std::min_element(v.begin(), v.end());
        lowest = std::min(lowest, least);
        summary["floor" + std::to_string(floor)] = {{"meanShare", sum / v.size()}, {"leastShare", least}};
    }
    summary["leastShareAnyFloor"] = lowest;
    if (!wholeShares.empty()) summary["leastShareWholeLevel"] = *std::min_element(wholeShares.begin(), wholeShares.end());
    summary["goal"] = 2.0 / 3.0;
    std::cout << summary.dump() << "\n";
    return failed ? 1 : 0;
}
