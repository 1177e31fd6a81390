#pragma once
// Scenario files: one step a line ("walk 0 1 2.5"), run in order against the live game.
// Steps are looked up by verb in a registry, so later parts of the game add their own.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ocels {

class Engine;

struct ScenarioStep {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

struct Scenario {
    std::string file;
    std::vector<ScenarioStep> steps;
};

// Splits a line into words; double quotes group a word with spaces.
std::vector<std::string> SplitWords(const std::string& line);

// What a running step tells the runner.
struct StepContext {
    Engine& engine;
    float frameTime;
    const std::function<void(int frames)>& runFrames;  // steps the game, with held input applied
    const std::function<void()>& printDump;
};

class ScenarioSteps {
public:
    // A step handler returns an error text, or nothing when it succeeded.
    using Handler = std::function<std::optional<std::string>(const ScenarioStep&, StepContext&)>;
    struct Entry {
        std::string usage;  // "walk X Y SECONDS"
        int minArgs = 0;
        int maxArgs = 0;
        Handler handler;
    };
    static void Register(const std::string& verb, Entry entry);
    static const Entry* Find(const std::string& verb);
    static const std::map<std::string, Entry>& All();
};

// Parses a scenario; on failure `error` holds "file:line: problem".
std::optional<Scenario> ParseScenario(const std::string& text, const std::string& file, std::string& error);
// Reads and parses a scenario file: a regular file of at most kMaxScenarioBytes.
std::optional<Scenario> LoadScenario(const std::string& path, std::string& error);
inline constexpr size_t kMaxScenarioBytes = 1u << 20;

}  // namespace ocels
