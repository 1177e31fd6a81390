#include "app/WindowedApp.h"

#include "app/runner/Dump.h"
#include "app/runner/GameBoot.h"
#include "app/runner/ScenarioRunner.h"
#include "engine/bundle/ContentBundles.h"
#include "engine/core/Engine.h"
#include "engine/desktop/DesktopApp.h"
#include "engine/platform/DisplayMode.h"
#include "menus/PostGameAd.h"
#include "app/icon/AppIcon.h"

#include <ostream>

namespace ocels {

int RunWindowed(const RunOptions& o, std::ostream& out, std::ostream& err) {
    constexpr float kFrame = 1.0f / 60.0f;
    Engine engine;
    auto lock = LockDataFolder(o, err);
    if (!lock) return 3;
    GameBoot boot({o.dataDir, o.seed, false});
    // A player at the window reads the objective before the level opens.
    PostGameAd::objectiveSeconds = PostGameAd::kReadableSeconds;
    ContentBundles::SetAddress(o.contentUrl);
    std::optional<Scenario> scenario;
    if (!PrepareRun(engine, o, scenario, err)) return 2;

    // The window the options ask for, unless this command line says otherwise.
    const DisplayMode& wanted = DisplayMode::requested();
    DesktopOptions d;
    d.width = o.sizeGiven ? o.width : wanted.width;
    d.height = o.sizeGiven ? o.height : wanted.height;
    d.fullscreen = o.fullscreenGiven ? o.fullscreen : wanted.fullscreen;
    d.vsync = o.vsyncGiven ? o.vsync : wanted.vsync;
    d.frameCap = o.frameCapGiven ? o.frameCap : wanted.frameCap;
    d.icon = MakeAppIcon(64);
    d.renderScale = o.renderScale;
    d.screenshotPath = o.screenshot;
    // A scripted or counted run is a reproducible one: fixed frame times, and focus changes
    // of a virtual screen do not pause it.
    bool scripted = scenario.has_value() || o.frames >= 0 || o.seconds >= 0;
    if (scripted) {
        d.fixedDeltaTime = kFrame;
        d.followFocus = false;
    }
    d.frames = o.frames > 0 ? o.frames : o.seconds > 0 ? FramesFor(o.seconds, kFrame) : 0;

    DesktopSession session(engine, d);
    if (!session.Open()) {
        err << "ocels: no window could be opened (is there a display? try --headless)\n";
        return 1;
    }
    auto printDump = [&] { out << MakeDump(engine).dump() << "\n"; };
    bool running = true;
    ScenarioRunner runner(engine, kFrame, printDump, [&] { return running = running && session.Frame(); });
    if (scenario) {
        if (auto error = runner.Run(*scenario)) {
            err << "ocels: " << *error << "\n";
            return 1;
        }
    }
    // A script ends the run where it ends, as it does headless, unless more frames were asked for.
    bool more = !scenario || o.frames > 0 || o.seconds > 0;
    while (more && running && session.Frame()) {
    }
    // A script's last picture: one more frame, saved.
    if (!more && running && !o.screenshot.empty()) {
        session.ScreenshotNextFrame(o.screenshot);
        session.Frame();
    }
    if (o.dump) printDump();
    return session.result();
}

}  // namespace ocels

extern "C" int ocels_run_windowed(const ocels::RunOptions& o, std::ostream& out, std::ostream& err) {
    return ocels::RunWindowed(o, out, err);
}
