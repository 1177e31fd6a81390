#pragma once
// Rounds of a child process writing save files, killed with SIGKILL at a random moment;
// after each kill every file must hold the value it held before the interrupted write or
// the value that write was giving it, never a mix and never nothing. Shared by the test
// (a few rounds) and the benchmark (hundreds). Header-only so benchmarks can use it too.
#include "engine/store/SaveFile.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace ocels::test {

class SaveKillRounds {
public:
    static constexpr int kFiles = 8;

    // The value file `file` holds at step `k` of the writer.
    static SaveFile::Value ValueAt(int file, int k) {
        switch (file) {
            case 0: {
                std::vector<bool> v(static_cast<size_t>(k % 5));
                for (size_t i = 0; i < v.size(); ++i) v[i] = (static_cast<int>(i) + k) % 2 == 0;
                return v;
            }
            case 1: return k;
            case 2: return std::vector<int>(static_cast<size_t>(k % 4), k);
            case 3: return std::vector<std::string>(static_cast<size_t>(k % 3), "day " + std::to_string(k));
            case 4: return std::vector<int>(static_cast<size_t>(k % 6), -k);
            case 5: return std::vector<int>{k, k + 1};
            case 6: return std::vector<float>(static_cast<size_t>(k % 4), static_cast<float>(k) + 0.3f);
            default: return static_cast<float>(k) * 0.1f;
        }
    }
    static std::string Name(int file) { return "savedGameKill" + std::to_string(file) + ".gd"; }

    explicit SaveKillRounds(unsigned seed) : rng_(seed) {}

    // Gives every file its first value (step 0) in the data folder now in use.
    void Start() {
        for (int f = 0; f < kFiles; ++f) {
            Write(f, 0);
            last_[static_cast<size_t>(f)] = 0;
        }
    }

    // One round; the reason when a file came out wrong.
    std::optional<std::string> Round() {
        int fds[2];
        if (pipe(fds) != 0) return "no pipe";
        const int first = next_;
        next_ += 1000000;
        const pid_t child = fork();
        if (child < 0) return "no fork";
        if (child == 0) {
            close(fds[0]);
            for (int k = first;; ++k)
                for (int f = 0; f < kFiles; ++f) {
                    if (!Write(f, k)) _exit(3);
                    const int32_t done[2] = {f, k};
                    if (write(fds[1], done, sizeof done) != static_cast<ssize_t>(sizeof done)) _exit(4);
                }
        }
        close(fds[1]);
        // Kill after a random number of finished writes and a random pause, so the child is
        // caught anywhere inside a write: in the temporary file, the backup or the rename.
        const int killAfter = std::uniform_int_distribution<int>(0, 40)(rng_);
        std::array<std::optional<int>, kFiles> reported;
        auto readOne = [&] {
            int32_t done[2];
            size_t got = 0;
            while (got < sizeof done) {
                const ssize_t n = read(fds[0], reinterpret_cast<char*>(done) + got, sizeof done - got);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) return false;
                got += static_cast<size_t>(n);
            }
            reported[static_cast<size_t>(done[0])] = done[1];
            return true;
        };
        for (int i = 0; i < killAfter && readOne(); ++i) {
        }
        usleep(std::uniform_int_distribution<unsigned>(0, 1500)(rng_));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (readOne()) {
        }
        close(fds[0]);
        if (!WIFSIGNALED(status)) return "the writer ended by itself (status " + std::to_string(status) + ")";

        for (int f = 0; f < kFiles; ++f) {
            const size_t i = static_cast<size_t>(f);
            // Before: the last write reported done; after: the one that may have been under way.
            const int before = reported[i] ? *reported[i] : last_[i];
            const int after = reported[i] ? *reported[i] + 1 : first;
            std::ifstream in(SaveFile::PathOf(Name(f)), std::ios::binary);
            if (!in) return Name(f) + " is missing";
            std::stringstream text;
            text << in.rdbuf();
            const auto value = SaveFile::Decode(text.str());
            if (!value) return Name(f) + " holds no whole value: '" + text.str() + "'";
            if (*value == ValueAt(f, before)) {
                last_[i] = before;
            } else if (*value == ValueAt(f, after)) {
                last_[i] = after;
            } else {
                return Name(f) + " holds neither step " + std::to_string(before) + " nor " + std::to_string(after) +
                       ": '" + text.str() + "'";
            }
            // The value every owner reads, through the backup when it must.
            std::optional<SaveFile::Value> loaded;
            std::visit([&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if (auto l = SaveFile::Load<T>(Name(f))) loaded = *l;
            }, ValueAt(f, 0));
            if (!loaded || *loaded != *value) return Name(f) + " loads as something else than it holds";
        }
        return std::nullopt;
    }

private:
    static bool Write(int file, int k) {
        return std::visit([&](const auto& v) { return SaveFile::Save(Name(file), v); }, ValueAt(file, k));
    }

    std::mt19937 rng_;
    std::array<int, kFiles> last_{};
    int next_ = 1;
};

}  // namespace ocels::test
