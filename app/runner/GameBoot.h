#pragma once
// Brings the game up around an engine: the data folder and its stores, the analytics
// service, the localisation table, every scene and every scenario step.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ocels {

class Engine;

class GameBoot {
public:
    struct Options {
        std::string dataDir;  // empty: the default data folder
        uint64_t seed = 0;
        bool headless = true;
    };

    explicit GameBoot(const Options& options);
    ~GameBoot();
    GameBoot(const GameBoot&) = delete;
    GameBoot& operator=(const GameBoot&) = delete;

    // The scene a plain start opens: the consent scene, which asks a new player and sends a
    // returning one on to the menu loader.
    static constexpr const char* kFirstScene = "Consent";

    // Every scenario step (also for --help, before any game is brought up).
    static void RegisterScenarioSteps();

    // What the dump shows of the stores and of the analytics sent during this run.
    static nlohmann::json StoredPreferences();
    static nlohmann::json AnalyticsEvents();

    // Extra dump sections (monsters add theirs): name -> maker.
    using DumpSection = std::function<nlohmann::json(Engine&)>;
    static void AddDumpSection(std::string name, DumpSection maker);
    static const std::vector<std::pair<std::string, DumpSection>>& DumpSections();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace ocels
