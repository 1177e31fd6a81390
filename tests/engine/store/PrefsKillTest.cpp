// A child process writes preferences as fast as it can and reports each set that returned;
// the parent kills it at a random moment and checks that the database opens cleanly and
// holds everything reported.
#include "engine/store/PrefsDatabase.h"
#include "tests/engine/store/StoreTestUtil.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <map>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ocels {
namespace {

// What the child reports after a set returned: which kind of key and the value written.
enum Kind : int32_t { kUnique, kOverwritten, kProtected };
struct Report {
    int32_t kind;
    int32_t value;
};

std::string UniqueKey(int v) { return "U" + std::to_string(v); }
std::string OverwrittenKey(int v) { return "O" + std::to_string(v % 7); }
std::string ProtectedKey(int v) { return "COINS" + std::to_string(v % 3); }

[[noreturn]] void RunWriter(const std::filesystem::path& folder, int fd, int first) {
    auto prefs = PrefsDatabase::Open(folder);
    auto report = [fd](int32_t kind, int32_t value) {
        Report r{kind, value};
        if (write(fd, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(3);
    };
    for (int v = first; v < first + 100000; ++v) {
        if (prefs->plain().Set(UniqueKey(v), std::to_string(v))) report(kUnique, v);
        if (prefs->plain().Set(OverwrittenKey(v), v)) report(kOverwritten, v);
        if (prefs->secure().Set(ProtectedKey(v), v)) report(kProtected, v);
    }
    _exit(0);
}

bool ReadReport(int fd, Report& r) {
    auto* p = reinterpret_cast<char*>(&r);
    size_t got = 0;
    while (got < sizeof r) {
        ssize_t n = read(fd, p + got, sizeof r - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

TEST(PrefsKillTest, EverySetThatReturnedSurvivesSigkill) {
    test::TempDir dir{"ocels-kill"};
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);

    std::vector<int> unique;                  // every unique key reported
    std::map<std::string, int> overwritten;   // last value reported per key (values only grow)
    std::map<std::string, int> protectedKeys;

    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(dir.path(), fds[1], round * 1000000);
        }
        close(fds[1]);

        // Kill after a random number of reports: the child is then somewhere inside its next set.
        const int killAfter = std::uniform_int_distribution<int>(1, 120)(rng);
        Report r{};
        int seen = 0;
        auto record = [&](const Report& rep) {
            switch (rep.kind) {
                case kUnique: unique.push_back(rep.value); break;
                case kOverwritten: overwritten[OverwrittenKey(rep.value)] = rep.value; break;
                case kProtected: protectedKeys[ProtectedKey(rep.value)] = rep.value; break;
            }
        };
        while (seen < killAfter && ReadReport(fds[0], r)) {
            record(r);
            ++seen;
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself (status " << status << ")";
        // Reports written before the kill still count as sets that returned.
        while (ReadReport(fds[0], r)) record(r);
        close(fds[0]);
        ASSERT_GE(seen, killAfter);

        const auto file = dir / PrefsDatabase::kDatabaseFile;
        ASSERT_EQ(test::RawQuery(file, "PRAGMA integrity_check"), "ok") << "round " << round;

        auto prefs = PrefsDatabase::Open(dir.path());
        ASSERT_FALSE(prefs->inMemory());
        for (int v : unique) {
            auto value = prefs->plain().Get(UniqueKey(v));
            ASSERT_TRUE(value && std::get<std::string>(*value) == std::to_string(v))
                << "round " << round << ": " << UniqueKey(v) << " was reported as set but is lost";
        }
        // The child may have finished one more set than it reported, never fewer.
        auto atLeast = [&](PrefsBackend& store, const std::map<std::string, int>& last) {
            for (auto& [key, v] : last) {
                auto value = store.Get(key);
                ASSERT_TRUE(value.has_value()) << "round " << round << ": " << key << " is lost";
                EXPECT_GE(std::get<int>(*value), v) << "round " << round << ": " << key << " went back";
            }
        };
        atLeast(prefs->plain(), overwritten);
        atLeast(prefs->secure(), protectedKeys);
    }
    EXPECT_GE(unique.size(), static_cast<size_t>(kRounds));
}

}  // namespace
}  // namespace ocels
