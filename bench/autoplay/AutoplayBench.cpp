// Whole games played by the bot, headless: how much wall time one game of the Mansion
// costs against the game time it lasts, and how long the road takes from the transit
// screen ("PostGameAd") to the level's first playable frame. Each game gets a fresh data
// folder and its own seed; one JSON line per game, then one with the figures.
//
//   bench_autoplay [--games N] [--monster M] [--difficulty D] [--mode MODE] [--first-seed S]
//   bench_autoplay --soak [--games N] [--max-seconds S]
//
// The soak plays N games in turn over every monster, mode and difficulty on one data folder
// and in one process: the stored balance, read back from the folder at the end, must equal
// the sum of the payments the games printed, and resident memory must stay flat.
#include "app/runner/Autoplay.h"
#include "app/runner/GameBoot.h"
#include "app/runner/HeadlessApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PrefsDatabase.h"
#include "economy/CoinRewards.h"
#include "rules/GlobalState.h"
#include "tests/support/TempDir.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <unistd.h>
#include <map>
#include <numeric>
#include <sstream>
#include <vector>

namespace {

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One whole game from the menu loader on `folder`, as a player starts it.
ocels::AutoplayReport PlayOne(const std::filesystem::path& folder, uint64_t seed, const ocels::RunOptions& selection,
                              float maxSeconds) {
    using namespace ocels;
    GlobalState::ResetForTests();
    Engine engine;
    GameBoot boot({folder.string(), seed, true});
    engine.LoadSceneNow(GameBoot::kFirstScene);
    Autoplay::Options options;
    options.seed = seed;
    options.maxGameSeconds = maxSeconds;
    std::ostringstream errors;
    return Autoplay::Play(engine, options, [&] { ApplySelection(selection, errors); });
}

// Resident memory of this process, in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Every named value of an enumeration.
template <class E>
std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (auto name : ocels::EnumNames<E>::names)
        if (!name.empty()) out.emplace_back(name);
    return out;
}

int Soak(int games, float maxSeconds, uint64_t firstSeed) {
    using namespace ocels;
    test::TempDir data("ocels-soak");
    const auto monsters = Names<Enemy>();
    const auto modes = Names<Mode>();
    const auto difficulties = Names<Difficulty>();
    long long paid = 0;
    int unfinished = 0, jumps = 0;
    int lastAfter = 0;
    std::vector<double> rss;
    std::map<std::string, int> outcomes;
    for (int i = 0; i < games; ++i) {
        // Monsters change fastest, so a short soak still meets every one.
        RunOptions selection;
        selection.level = "Mansion";
        selection.monster = monsters[static_cast<size_t>(i) % monsters.size()];
        selection.mode = modes[(static_cast<size_t>(i) / monsters.size()) % modes.size()];
        selection.difficulty =
            difficulties[(static_cast<size_t>(i) / (monsters.size() * modes.size())) % difficulties.size()];
        const AutoplayReport r = PlayOne(data.path(), firstSeed + static_cast<uint64_t>(i), selection, maxSeconds);
        ++outcomes[r.outcome];
        if (r.outcome == "unfinished") ++unfinished;
        if (r.coinsBefore != lastAfter) ++jumps;
        lastAfter = r.coinsAfter;
        paid += r.coinsAfter - r.coinsBefore;
        rss.push_back(ResidentMiB());
        std::cout << r.ToJson().dump() << "\n";
    }
    // Read back as the next start would.
    auto prefs = PrefsDatabase::Open(data.path());
    prefs->Install();
    const long long stored = CoinRewards::StoredBalance();
    prefs.reset();
    // Flat: the last tenth of the games against the first tenth (after the first game's caches).
    const size_t tenth = std::max<size_t>(1, rss.size() / 10);
    auto mean = [](auto b, auto e) { return std::accumulate(b, e, 0.0) / static_cast<double>(std::distance(b, e)); };
    const double early = rss.size() > 1 ? mean(rss.begin() + 1, rss.begin() + 1 + std::min(tenth, rss.size() - 1)) : 0;
    const double late = mean(rss.end() - static_cast<long>(tenth), rss.end());
    nlohmann::json summary{{"soakGames", games},
                           {"outcomes", outcomes},
                           {"paid", paid},
                           {"stored", stored},
                           {"coinsLost", paid - stored},
                           {"balanceJumps", jumps},
                           {"residentMiBEarly", early},
                           {"residentMiBLate", late},
                           {"residentMiBMax", *std::max_element(rss.begin(), rss.end())}};
    std::cout << summary.dump() << "\n";
    return stored == paid && jumps == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ocels;
    int games = 10;
    uint64_t firstSeed = 1;
    RunOptions selection;
    selection.level = "Mansion";
    selection.monster = "Rizuzi";
    selection.difficulty = "Normal";
    CLI::App app{"Whole Mansion games played by the bot"};
    app.add_option("--games", games, "Games to play")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", firstSeed, "Seed of the first game; the others follow");
    app.add_option("--monster", selection.monster, "Monster");
    app.add_option("--difficulty", selection.difficulty, "Difficulty");
    app.add_option("--mode", selection.mode, "Mode");
    bool soak = false;
    float maxSeconds = 300.0f;
    app.add_flag("--soak", soak, "Every monster, mode and difficulty in turn on one data folder");
    app.add_option("--max-seconds", maxSeconds, "Soak: the most game time of one game")->check(CLI::Range(1.0f, 3600.0f));
    CLI11_PARSE(app, argc, argv);
    Log::SetConsoleLevel(Log::Level::Error);
    if (soak) {
        Log::SetConsoleLevel(Log::Level::Off);
        return Soak(games, maxSeconds, firstSeed);
    }

    std::vector<double> wallPerGameSecond, loadMs, gameSeconds;
    int won = 0, died = 0, other = 0;
    for (int i = 0; i < games; ++i) {
        test::TempDir data("ocels-bench-autoplay");
        const AutoplayReport r = PlayOne(data.path(), firstSeed + static_cast<uint64_t>(i), selection,
                                         Autoplay::Options{}.maxGameSeconds);
        std::cout << r.ToJson().dump() << "\n";
        (r.outcome == "won" ? won : r.outcome == "died" ? died : other)++;
        if (r.gameTime > 0) {
            wallPerGameSecond.push_back(r.wallSeconds * 1000.0 / r.gameTime);
            gameSeconds.push_back(r.gameTime);
        }
        loadMs.push_back(r.loadWallSeconds * 1000.0);
    }
    const double medianWall = Median(wallPerGameSecond);
    nlohmann::json summary{
        {"games", games},
        {"won", won},
        {"died", died},
        {"unfinished", other},
        {"medianGameSeconds", Median(gameSeconds)},
        // Wall milliseconds for one second of game time, and its inverse.
        {"medianWallMsPerGameSecond", medianWall},
        {"maxWallMsPerGameSecond", wallPerGameSecond.empty() ? 0.0 : *std::max_element(wallPerGameSecond.begin(), wallPerGameSecond.end())},
        {"medianSpeedup", medianWall > 0 ? 1000.0 / medianWall : 0.0},
        {"medianLoadMs", Median(loadMs)},
        {"maxLoadMs", loadMs.empty() ? 0.0 : *std::max_element(loadMs.begin(), loadMs.end())},
    };
    std::cout << summary.dump() << "\n";
    return other == 0 ? 0 : 1;
}
