// Whole games of the real program on one data folder, under faults, checking that no coin is
// ever lost and the stores never break:
//
//   bench_reliability kill   [--rounds N] [--seed S]   SIGKILL each game at a random moment
//   bench_reliability faults [--rounds N] [--seed S]   strace makes writes, syncs and opens fail
//
// After every game the folder is checked as the next start sees it: the preference database
// opens without damage (no "damaged" copy appears), and the stored balance is at least every
// payment the analytics log confirmed (a deposit is stored before it is logged) and never
// lower than after the game before. One JSON line per game, then one with the totals; the
// exit code is 1 when anything was corrupted or lost.
#include "economy/CoinRewards.h"
#include "engine/platform/JsonlAnalytics.h"
#include "engine/store/PrefsDatabase.h"
#include "engine/store/SecurePrefs.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Child {
    pid_t pid = -1;
    int status = 0;
    bool killed = false;
    bool hung = false;
    double seconds = 0;
};

// Runs `argv` with its output thrown away; kills it after `killAfter` (when given) or once it
// overruns `limit`.
Child Run(const std::vector<std::string>& argv, std::optional<std::chrono::milliseconds> killAfter,
          std::chrono::seconds limit) {
    Child c;
    const auto start = Clock::now();
    c.pid = fork();
    if (c.pid == 0) {
        int null = open("/dev/null", O_RDWR);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    while (true) {
        pid_t done = waitpid(c.pid, &c.status, WNOHANG);
        if (done == c.pid) break;
        const auto ran = Clock::now() - start;
        if ((killAfter && ran >= *killAfter) || ran >= limit) {
            c.killed = killAfter && ran >= *killAfter;
            c.hung = !c.killed;
            kill(c.pid, SIGKILL);
            waitpid(c.pid, &c.status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    c.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return c;
}

// Coins the analytics log says were paid in (and taken out) so far.
long long ConfirmedBalance(const fs::path& folder) {
    long long sum = 0;
    for (const auto& e : ocels::JsonlAnalytics::ReadEvents(folder / ocels::JsonlAnalytics::kFileName)) {
        if (e.value("event", "") != "Coins") continue;
        const auto& p = e["params"];
        if (p.contains("Earned") && p["Earned"].is_number()) sum += p["Earned"].get<long long>();
        if (p.contains("Spent") && p["Spent"].is_number()) sum -= p["Spent"].get<long long>();
    }
    return sum;
}

int DamagedFiles(const fs::path& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".damaged") != std::string::npos) ++n;
    return n;
}

struct Check {
    long long balance = 0;
    long long confirmed = 0;
    int damaged = 0;
    bool inMemory = false;
};

Check Look(const fs::path& folder) {
    Check c;
    auto prefs = ocels::PrefsDatabase::Open(folder);
    prefs->Install();
    c.balance = ocels::CoinRewards::StoredBalance();
    c.inMemory = prefs->inMemory() || prefs->keepsProtectedInMemory();
    prefs.reset();
    c.confirmed = ConfirmedBalance(folder);
    c.damaged = DamagedFiles(folder);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = "kill";
    int rounds = 20;
    unsigned seed = std::random_device{}();
    std::string ocelsBinary = OCELS_BINARY;
    std::string strace = "strace";
    CLI::App app{"Games under SIGKILL or injected I/O errors, checking that no coin is lost"};
    app.add_option("mode", mode, "kill or faults")->check(CLI::IsMember({"kill", "faults"}));
    app.add_option("--rounds", rounds, "Games to play")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seed of the kill moments and fault choices");
    app.add_option("--ocels", ocelsBinary, "The game program");
    CLI11_PARSE(app, argc, argv);
    ocels::Log::SetConsoleLevel(ocels::Log::Level::Off);

    ocels::test::TempDir folder("ocels-bench-reliability");
    std::mt19937 rng(seed);
    const std::vector<std::string> game = {ocelsBinary, "--headless", "--autoplay", "--level", "Mansion",
                                           "--monster", "Sandbox", "--difficulty", "Casual",
                                           "--data-dir", folder.path().string()};
    // The length of an undisturbed game sets the range of the kill moments.
    double gameSeconds = 4.0;
    struct Fault {
        const char* calls;
        const char* error;
    };
    const Fault faults[] = {
        {"pwrite64", "ENOSPC"}, {"pwrite64", "EIO"},  {"write", "ENOSPC"},    {"write", "EIO"},
        {"fdatasync", "EIO"},   {"fsync", "EIO"},     {"openat", "EACCES"},   {"openat", "ENOSPC"},
        {"fdatasync", "ENOSPC"}, {"write", "EACCES"},
    };
    if (mode == "faults" && system((strace + " -V >/dev/null 2>&1").c_str()) != 0) {
        std::cout << nlohmann::json{{"mode", mode}, {"skipped", "strace is not installed"}}.dump() << "\n";
        return 0;
    }

    long long lost = 0, lastBalance = 0;
    int corruptions = 0, resets = 0, killedGames = 0, finished = 0, crashes = 0, hangs = 0, injected = 0;
    int seenDamaged = 0;
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::string> argvRound = game;
        argvRound.push_back("--seed");
        argvRound.push_back(std::to_string(seed % 100000 + static_cast<unsigned>(round)));
        std::optional<std::chrono::milliseconds> killAfter;
        std::string fault;
        const fs::path straceLog = folder / "strace.log";
        if (mode == "kill") {
            killAfter = std::chrono::milliseconds(
                std::uniform_int_distribution<int>(0, static_cast<int>(gameSeconds * 1000))(rng));
        } else {
            const Fault& f = faults[std::uniform_int_distribution<size_t>(0, std::size(faults) - 1)(rng)];
            const int when = std::uniform_int_distribution<int>(1, 60)(rng);
            fault = std::string(f.calls) + ":" + f.error + " at call " + std::to_string(when);
            argvRound.insert(argvRound.begin(),
                             {strace, "-f", "-qq", "-o", straceLog.string(), "-e", std::string("trace=") + f.calls,
                              "-e", "inject=" + std::string(f.calls) + ":error=" + f.error +
                                        ":when=" + std::to_string(when) + "+"});
        }
        Child c = Run(argvRound, killAfter, std::chrono::seconds(120));
        const bool signalled = WIFSIGNALED(c.status);
        if (c.killed) ++killedGames;
        else if (c.hung) ++hangs;
        else if (signalled) ++crashes;
        else ++finished;
        bool faultHit = false;
        if (mode == "faults") {
            std::ifstream in(straceLog);
            for (std::string line; std::getline(in, line);)
                if (line.find("(INJECTED)") != std::string::npos) faultHit = true;
            injected += faultHit;
            fs::remove(straceLog);
        }
        Check k = Look(folder.path());
        const bool corrupt = k.damaged > seenDamaged;
        seenDamaged = k.damaged;
        corruptions += corrupt;
        // Under injected errors a deposit may fail to be stored (and the run says so); what
        // was stored before must never go.
        long long lostNow = 0;
        if (k.balance < lastBalance) {
            ++resets;
            lostNow = lastBalance - k.balance;
        }
        if (mode == "kill" && k.balance < k.confirmed) lostNow = std::max(lostNow, k.confirmed - k.balance);
        lost += lostNow;
        lastBalance = std::max(lastBalance, k.balance);
        if (!c.killed && mode == "kill" && !signalled && round == 0) gameSeconds = std::max(1.0, c.seconds);
        nlohmann::json line{{"round", round},       {"seconds", c.seconds}, {"killed", c.killed},
                            {"exit", signalled ? -WTERMSIG(c.status) : WEXITSTATUS(c.status)},
                            {"balance", k.balance}, {"confirmed", k.confirmed}, {"corrupt", corrupt},
                            {"lost", lostNow}};
        if (mode == "faults") {
            line["fault"] = fault;
            line["injected"] = faultHit;
        }
        if (c.hung) line["hung"] = true;
        std::cout << line.dump() << "\n";
    }
    nlohmann::json summary{{"mode", mode},          {"rounds", rounds},         {"seed", seed},
                           {"killed", killedGames}, {"finished", finished},     {"crashes", crashes},
                           {"hangs", hangs},        {"corruptions", corruptions}, {"resets", resets},
                           {"coinsLost", lost},     {"balance", lastBalance}};
    if (mode == "faults") summary["faultsInjected"] = injected;
    std::cout << summary.dump() << "\n";
    return corruptions == 0 && lost == 0 && crashes == 0 && hangs == 0 ? 0 : 1;
}
