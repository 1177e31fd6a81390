#include "app/runner/HeadlessApp.h"

#include "app/runner/Autoplay.h"
#include "app/runner/Dump.h"
#include "app/runner/GameBoot.h"
#include "app/runner/ScenarioRunner.h"
#include "engine/bundle/ContentBundles.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "rules/GlobalState.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>
#include <sstream>

namespace ocels {

namespace {

// Every number on the command line is checked before it is converted: out of range is a
// clear message, never a wrapped or undefined value.
CLI::Validator Checked(const char* what, double min, double max) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            float v;
            if (ParseNumber(text, static_cast<float>(min), static_cast<float>(max), v)) return {};
            std::ostringstream msg;
            msg << what << " must be a number from " << min << " to " << max << ", not '" << text << "'";
            return msg.str();
        },
        "");
}

CLI::Validator WholeNumber(const char* what, long long max) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            unsigned long long v = 0;
            const char* end = text.data() + text.size();
            auto [stop, ec] = std::from_chars(text.data(), end, v);
            if (!text.empty() && ec == std::errc() && stop == end && v <= static_cast<unsigned long long>(max))
                return {};
            return std::string(what) + " must be a whole number from 0 to " + std::to_string(max) + ", not '" + text +
                   "'";
        },
        "");
}

const CLI::Validator kNotEmpty(
    [](std::string& text) -> std::string { return text.empty() ? "an empty folder name is not a folder" : ""; }, "");

}  // namespace

bool ParseCommandLine(int argc, char** argv, RunOptions& o, int& exitCode, std::ostream& out, std::ostream& err) {
    CLI::App app{"Ocels - The Horror Game"};
    app.add_flag("--headless", o.headless, "Run without a window, at a fixed 1/60 s per frame");
    app.add_option("--scene", o.scene, "Scene to start in");
    app.add_option("--frames", o.frames, "Frames to run")->check(WholeNumber("--frames", kMaxRunFrames));
    app.add_option("--seconds", o.seconds, "Seconds of game time to run")
        ->check(Checked("--seconds", 0, kMaxRunSeconds));
    app.add_option("--seed", o.seed, "Seed of the game's random numbers")
        ->check(WholeNumber("--seed", std::numeric_limits<long long>::max()));
    app.add_option("--data-dir", o.dataDir, "Folder for stored data")->check(kNotEmpty);
    app.add_option("--content-url", o.contentUrl,
                   "Where level bundles are fetched from (https://..., file:///...; default: the build's own)")
        ->check(kNotEmpty);
    app.add_flag("--dump", o.dump, "Print the game's state as JSON at the end");
    // The file itself is checked when it is read (a regular file, not too large).
    app.add_option("--script", o.script, "Scenario file to run");
    app.add_flag("--profile", o.profile, "Print the components whose update costs most");
    app.add_flag("--autoplay", o.autoplay,
                 "A bot plays one whole game on --level/--monster/--mode/--difficulty and prints one JSON line "
                 "(--seconds: the most game time it tries for)");
    app.add_flag("--autoplay-trace", o.autoplayTrace, "With --autoplay: what the bot does, a line a second, to stderr");
    app.add_option("--level", o.level, "Start straight into this level (Mansion, ...)");
    app.add_option("--monster", o.monster, "Selected monster (Rizuzi, Charlie, Dog, Sandbox, ...)");
    app.add_option("--mode", o.mode, "Selected mode (STANDARD, ENDLESS, HALLOWEEN, PIXEL)");
    app.add_option("--difficulty", o.difficulty, "Selected difficulty (Casual ... Nightmare)");
    app.add_option("--width", o.width, "Window width")->check(CLI::Range(320, 7680));
    app.add_option("--height", o.height, "Window height")->check(CLI::Range(200, 4320));
    app.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 toggles)");
    app.add_flag("!--no-vsync", o.vsync, "Do not wait for the display's refresh");
    app.add_option("--frame-cap", o.frameCap, "Most frames per second (0: no cap)")
        ->check(WholeNumber("--frame-cap", 1000));
    app.add_option("--render-scale", o.renderScale, "3D picture size against the window, stretched over it (0.5 to 1)")
        ->check(CLI::Range(0.5f, 1.0f));
    app.add_option("--screenshot", o.screenshot, "After the frames, write what the player sees to this PNG");
    // The steps a --script may use, listed under the options (registered here already, as
    // --help comes before the game is brought up).
    GameBoot::RegisterScenarioSteps();
    std::string steps;
    for (auto& [verb, entry] : ScenarioSteps::All()) steps += "\n  " + entry.usage;
    if (!steps.empty()) app.footer("Scenario steps:" + steps);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = app.exit(e, out, err);
        return false;
    }
    o.sizeGiven = app.count("--width") + app.count("--height") > 0;
    o.fullscreenGiven = app.count("--fullscreen") > 0;
    o.vsyncGiven = app.count("--no-vsync") > 0;
    o.frameCapGiven = app.count("--frame-cap") > 0;
    // The bot plays without a window: a windowed start would wait at the menu for ever.
    if (o.autoplay && !o.headless) {
        err << "ocels: --autoplay plays without a window, as with --headless\n";
        o.headless = true;
    }
    if (!o.screenshot.empty()) {
        std::error_code ec;
        const auto folder = std::filesystem::absolute(o.screenshot, ec).parent_path();
        const char* problem = o.headless                               ? "the headless game draws nothing to take"
                              : !std::filesystem::is_directory(folder, ec) ? "its folder does not exist"
                                                                           : nullptr;
        if (problem) {
            err << "--screenshot " << o.screenshot << ": " << problem << "\n";
            exitCode = 2;
            return false;
        }
    }
    return true;
}

std::optional<DataFolderLock> LockDataFolder(const RunOptions& o, std::ostream& err) {
    std::string error;
    auto lock = DataFolderLock::Acquire(o.dataDir.empty() ? DataFolder::Resolve() : std::filesystem::path(o.dataDir),
                                        error);
    if (!lock) err << "ocels: " << error << "\n";
    return lock;
}

bool ApplySelection(const RunOptions& o, std::ostream& err) {
    auto apply = [&err](const std::string& text, const char* what, auto& field) {
        using E = std::decay_t<decltype(field)>;
        if (text.empty()) return true;
        auto v = ParseEnum<E>(text);
        if (!v) {
            err << "ocels: unknown " << what << " '" << text << "'\n";
            return false;
        }
        field = *v;
        return true;
    };
    bool ok = apply(o.level, "level", GlobalState::level) && apply(o.monster, "monster", GlobalState::enemy) &&
              apply(o.mode, "mode", GlobalState::mode) && apply(o.difficulty, "difficulty", GlobalState::difficulty);
    if (ok && !o.level.empty()) GlobalState::level2 = static_cast<Level2>(GlobalState::level);
    return ok;
}

bool PrepareRun(Engine& engine, const RunOptions& o, std::optional<Scenario>& scenario, std::ostream& err) {
    engine.SetProfiling(o.profile);
    if (!ApplySelection(o, err)) return false;
    if (!o.script.empty()) {
        std::string error;
        scenario = LoadScenario(o.script, error);
        if (!scenario) {
            err << "ocels: " << error << "\n";
            return false;
        }
    }
    // The bot starts where a player does; --level only chooses what it plays.
    std::string first = !o.scene.empty()                    ? o.scene
                        : !o.level.empty() && !o.autoplay ? o.level
                                                          : GameBoot::kFirstScene;
    if (!Engine::HasScene(first)) {
        err << "ocels: unknown scene '" << first << "'. Scenes:";
        for (auto& n : Engine::SceneNames()) err << " " << n;
        err << "\n";
        return false;
    }
    engine.LoadSceneNow(first);
    return true;
}

int RunHeadless(const RunOptions& o, std::ostream& out, std::ostream& err) {
    constexpr float kFrame = 1.0f / 60.0f;
    // A second copy of the game on the same folder stops here, before it reads anything.
    auto lock = LockDataFolder(o, err);
    if (!lock) return 3;
    Engine engine;
    GameBoot boot({o.dataDir, o.seed, true});
    ContentBundles::SetAddress(o.contentUrl);
    std::optional<Scenario> scenario;
    if (!PrepareRun(engine, o, scenario, err)) return 2;

    auto printDump = [&] { out << MakeDump(engine).dump() << "\n"; };
    if (o.autoplay) {
        Autoplay::Options play;
        play.frameTime = kFrame;
        play.seed = o.seed;
        if (o.seconds >= 0) play.maxGameSeconds = o.seconds;
        if (o.autoplayTrace) play.trace = &err;
        // The menu puts its default game back when it opens; the flags choose after that.
        AutoplayReport report = Autoplay::Play(engine, play, [&] { ApplySelection(o, err); });
        out << report.ToJson().dump() << "\n";
        if (o.dump) printDump();
        if (!report.error.empty()) err << "ocels: autoplay: " << report.error << "\n";
        // A game the bot played to its end (won, lost, or out of its game time) is a success;
        // one that never started is not.
        return report.error.empty() && report.outcome != "unfinished" ? 0 : 1;
    }
    ScenarioRunner runner(engine, kFrame, printDump);
    if (scenario) {
        if (auto error = runner.Run(*scenario)) {
            err << "ocels: " << *error << "\n";
            return 1;
        }
    }
    int frames = o.frames >= 0 ? o.frames : o.seconds >= 0 ? FramesFor(o.seconds, kFrame) : (scenario ? 0 : 60);
    runner.RunFrames(frames);

    if (o.profile && engine.activeScene()) {
        auto profile = engine.activeScene()->Profile();
        err << "component update cost (" << Time::frameCount() << " frames):\n";
        for (size_t i = 0; i < std::min<size_t>(profile.size(), 15); ++i)
            err << "  " << profile[i].type << ": " << profile[i].seconds * 1000.0 << " ms in " << profile[i].calls
                << " calls\n";
    }
    if (o.dump) printDump();
    return 0;
}

}  // namespace ocels
