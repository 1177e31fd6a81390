#include "app/runner/HeadlessApp.h"

#include "app/runner/Autoplay.h"
#include "app/runner/Dump.h"
#include "app/runner/GameBoot.h"
#include "app/runner/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "rules/GlobalState.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

namespace ocels {

bool ParseCommandLine(int argc, char** argv, RunOptions& o, int& exitCode, std::ostream& out, std::ostream& err) {
    CLI::App app{"Ocels - The Horror Game"};
    app.add_flag("--headless", o.headless, "Run without a window, at a fixed 1/60 s per frame");
    app.add_option("--scene", o.scene, "Scene to start in");
    app.add_option("--frames", o.frames, "Frames to run")->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", o.seconds, "Seconds of game time to run")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", o.seed, "Seed of the game's random numbers");
    app.add_option("--data-dir", o.dataDir, "Folder for stored data");
    app.add_flag("--dump", o.dump, "Print the game's state as JSON at the end");
    app.add_option("--script", o.script, "Scenario file to run")->check(CLI::ExistingFile);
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
    app.add_option("--frame-cap", o.frameCap, "Most frames per second (0: no cap)")->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", o.screenshot, "After the frames, write what the player sees to this PNG");
    std::string steps;
    for (auto& [verb, entry] : ScenarioSteps::All()) steps += "\n  " + entry.usage;
    if (!steps.empty()) app.footer("Scenario steps:" + steps);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = app.exit(e, out, err);
        return false;
    }
    return true;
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
    Engine engine;
    GameBoot boot({o.dataDir, o.seed, true});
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
        // A game the bot finished, won or lost, is a success; one it never started or never ended is not.
        return report.outcome == "won" || report.outcome == "died" ? 0 : 1;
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
