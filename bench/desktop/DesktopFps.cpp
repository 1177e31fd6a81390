// Frames a second of the desktop front end at 1280x720: the Mansion and the FOREST as a game
// starts them (from the spawn, and from the view that costs the renderer most), the showcase hall, and
// an empty window; with glmark2's effect2d measured in the same run when it is installed,
// so a figure can be read against what the machine's GL does. Commands: bench/README.md.
//
//   bench_desktop_fps [benchmark flags]      the frame rates
//   bench_desktop_fps --find-view [FOREST]   walks the Mansion (or the FOREST) and prints its slowest views
//   bench_desktop_fps --shots DIR            pictures from the spawn and other fixed spots
#include "app/runner/GameBoot.h"
#include "content/ShowcaseScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/desktop/DesktopApp.h"
#include "engine/fpc/FirstPersonCamera.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/level/LevelScenes.h"
#include "engine/level/LoadedLevel.h"
#include "player/PlayerManager.h"
#include "rules/EnumNames.h"
#include "rules/GlobalState.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

using namespace ocels;

double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// Resident memory now, in MB (from /proc/self/statm).
double ResidentMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// glmark2's effect2d frames a second at the same size, or nothing without glmark2.
std::optional<double> Effect2d() {
    static std::optional<double> fps = [] () -> std::optional<double> {
        if (std::system("command -v glmark2 >/dev/null 2>&1") != 0) return std::nullopt;
        FILE* p = popen("glmark2 -s 1280x720 -b 'effect2d:kernel=0,1,0;1,-4,1;0,1,0;' 2>&1", "r");
        if (!p) return std::nullopt;
        std::optional<double> found;
        char line[512];
        while (std::fgets(line, sizeof line, p))
            if (const char* at = std::strstr(line, "FPS: ")) found = std::atof(at + 5);
        pclose(p);
        return found;
    }();
    return fps;
}

DesktopOptions WindowOptions(int width, int height, float renderScale) {
    DesktopOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    options.audio = false;
    options.followFocus = false;
    options.fixedDeltaTime = 1.0f / 60.0f;
    options.renderScale = renderScale;
    return options;
}

void Measure(benchmark::State& state, DesktopSession& session) {
    double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) session.Frame();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // Every thread of the process (the GL rasteriser's too), which a busy machine skews
    // less than the wall clock: on two free cores the frame rate is near 2000 / this.
    state.counters["cpu_ms"] =
        (ProcessCpuSeconds() - cpuBefore) * 1000.0 / double(std::max<int64_t>(1, state.iterations()));
    state.counters["rss_mb"] = ResidentMb();
    if (auto e = Effect2d()) state.counters["effect2d"] = *e;
}

void Frames(benchmark::State& state, int width, int height, const char* scene, float renderScale = 1.0f) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    ShowcaseScene::Register();
    Engine::RegisterScene("Empty", [](Scene&) {});
    Engine engine;
    engine.LoadSceneNow(scene);
    DesktopSession session(engine, WindowOptions(width, height, renderScale));
    if (!session.Open()) {
        state.SkipWithError("no window");
        return;
    }
    for (int i = 0; i < 30; ++i) session.Frame();  // shaders, textures and meshes made
    Measure(state, session);
}

// Where the player stands and looks.
struct View {
    glm::vec3 feet;
    float yaw, pitch;
};

// The Mansion as a game starts it (no monster, so nothing ends the run), with the player
// at `view` (none: the spawn).
struct MansionRun {
    test::TempDir data{"ocels-desktop-fps"};
    std::unique_ptr<GameBoot> boot;
    Engine engine;
    std::unique_ptr<DesktopSession> session;

    bool Open(float renderScale, Mode mode = Mode::STANDARD, Level level = Level::Mansion) {
        Log::SetConsoleLevel(Log::Level::Error);
        boot = std::make_unique<GameBoot>(GameBoot::Options{data.path().string(), 1, false});
        GlobalState::enemy = Enemy::Sandbox;
        GlobalState::level = level;
        GlobalState::level2 = static_cast<Level2>(level);
        GlobalState::mode = mode;
        // A level the program does not carry is read from its file here, as its bundle holds it.
        const std::string name = ToString(level);
        if (level != Level::Mansion) LevelScenes::RegisterFile(std::string(OCELS_SOURCE_DIR) + "/levels/" + name + ".level");
        if (!engine.LoadSceneNow(name)) return false;
        session = std::make_unique<DesktopSession>(engine, WindowOptions(1280, 720, renderScale));
        if (!session->Open()) return false;
        // Past the level's opening notice and fade, every mesh and texture uploaded.
        for (int i = 0; i < 150; ++i) session->Frame();
        return true;
    }
    void Place(const View& v) {
        GameObject* player = PlayerManager::Instance().Player();
        GameObject* eyes = PlayerManager::Instance().PlayerCamera();
        if (!player || !eyes) return;
        if (auto* c = player->GetComponent<FirstPersonController>()) c->SetPosition(v.feet);
        if (auto* c = eyes->GetComponent<FirstPersonCamera>()) c->SetAngles(v.yaw, v.pitch);
    }
};

// The view of the Mansion that costs the renderer most, found by --find-view.
const View kDensest{{1.0f, 0.0f, 13.0f}, 90.0f, 0.0f};
// The FOREST's, found by --find-view FOREST: from the south woods up the path, pines all round.
const View kForestDensest{{30.0f, 0.6f, 10.0f}, 0.0f, 0.0f};

// The spots --shots takes pictures from (the spawn is the level's own).
struct NamedView {
    const char* name;
    View view;
};
const NamedView kShots[] = {
    {"hall", {{20.0f, 0.0f, 1.0f}, 0.0f, -10.0f}},        // the grand stair, the gallery over it
    {"corridor", {{1.0f, 0.0f, 13.0f}, 90.0f, 0.0f}},     // down the ground floor's corridor
    {"ballroom", {{15.5f, 0.0f, 18.5f}, 90.0f, 0.0f}},
    {"gallery", {{20.0f, 3.6f, 10.5f}, 180.0f, 25.0f}},   // down the stairwell into the hall
    {"bedroom", {{4.0f, 3.6f, 10.0f}, 180.0f, 0.0f}},     // the master bedroom
    {"attic", {{1.0f, 6.8f, 13.0f}, 90.0f, 0.0f}},
    {"cellar", {{21.0f, -3.2f, 16.0f}, 0.0f, 0.0f}},
};

void Mansion(benchmark::State& state, const std::optional<View>& view, float renderScale, Mode mode,
             Level level = Level::Mansion) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    MansionRun run;
    if (!run.Open(renderScale, mode, level)) {
        state.SkipWithError("no Mansion or no window");
        return;
    }
    if (view) {
        run.Place(*view);
        for (int i = 0; i < 20; ++i) run.session->Frame();
    }
    Measure(state, *run.session);
}

void BM_MansionSpawn720p(benchmark::State& state) { Mansion(state, std::nullopt, 1.0f, Mode::STANDARD); }
BENCHMARK(BM_MansionSpawn720p)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
void BM_MansionDensest720p(benchmark::State& state) { Mansion(state, kDensest, 1.0f, Mode::STANDARD); }
BENCHMARK(BM_MansionDensest720p)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
// The pixel mode: the 3D picture drawn small and shown on a quad.
void BM_ForestSpawn720p(benchmark::State& state) { Mansion(state, std::nullopt, 1.0f, Mode::STANDARD, Level::FOREST); }
BENCHMARK(BM_ForestSpawn720p)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
void BM_ForestDensest720p(benchmark::State& state) { Mansion(state, kForestDensest, 1.0f, Mode::STANDARD, Level::FOREST); }
BENCHMARK(BM_ForestDensest720p)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

void BM_MansionDensestPixel720p(benchmark::State& state) { Mansion(state, kDensest, 1.0f, Mode::PIXEL); }
BENCHMARK(BM_MansionDensestPixel720p)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

void BM_ShowcaseFrame720p(benchmark::State& state) { Frames(state, 1280, 720, ShowcaseScene::kName); }
BENCHMARK(BM_ShowcaseFrame720p)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
// The same at a quarter of the pixels: how much of a frame is per-pixel work.
void BM_ShowcaseFrame360p(benchmark::State& state) { Frames(state, 640, 360, ShowcaseScene::kName); }
BENCHMARK(BM_ShowcaseFrame360p)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
// Clearing and presenting a black window: the floor under every frame.
void BM_EmptyFrame720p(benchmark::State& state) { Frames(state, 1280, 720, "Empty"); }
BENCHMARK(BM_EmptyFrame720p)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Walks the three floors on a 2 m grid, eight ways at each spot, and prints the slowest
// views (feet position, yaw, pitch, milliseconds a frame).
int FindView(bool forest) {
    MansionRun run;
    if (!run.Open(1.0f, Mode::STANDARD, forest ? Level::FOREST : Level::Mansion)) {
        std::fprintf(stderr, "no level or no window\n");
        return 1;
    }
    struct Timed {
        View view;
        double ms;
    };
    std::vector<Timed> timed;
    // The house's three floors on a 2 m grid, or the wood's open ground on a 4 m one.
    std::vector<glm::vec3> spots;
    if (forest) {
        const LevelData& d = *LoadedLevel::Of(*run.engine.activeScene())->data;
        for (float x = 6.0f; x < 65.0f; x += 4.0f)
            for (float z = 6.0f; z < 65.0f; z += 4.0f) spots.push_back({x, d.terrain->HeightAt(x, z), z});
    } else {
        for (float base : {0.0f, 3.4f, 6.8f})
            for (float x = 1.0f; x < 40.0f; x += 2.0f)
                for (float z = 1.0f; z < 24.0f; z += 2.0f) spots.push_back({x, base, z});
    }
    for (const glm::vec3& at : spots)
                for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f) {
                    View v{at, yaw, 0.0f};
                    run.Place(v);
                    run.session->Frame();
                    auto t0 = std::chrono::steady_clock::now();
                    run.session->Frame();
                    run.session->Frame();
                    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / 2;
                    timed.push_back({v, ms});
                }
    std::sort(timed.begin(), timed.end(), [](auto& a, auto& b) { return a.ms > b.ms; });
    for (size_t i = 0; i < std::min<size_t>(timed.size(), 15); ++i)
        std::printf("%5.1f %4.1f %5.1f  yaw %5.1f  %6.2f ms\n", timed[i].view.feet.x, timed[i].view.feet.y,
                    timed[i].view.feet.z, timed[i].view.yaw, timed[i].ms);
    return 0;
}

// Pictures of the Mansion from the spawn and from each of kShots, into `folder`.
int Shots(const std::string& folder) {
    MansionRun run;
    if (!run.Open(1.0f)) {
        std::fprintf(stderr, "no Mansion or no window\n");
        return 1;
    }
    auto shoot = [&](const std::string& name) {
        run.session->ScreenshotNextFrame(folder + "/" + name + ".png");
        run.session->Frame();
    };
    shoot("spawn");
    for (const NamedView& v : kShots) {
        run.Place(v.view);
        for (int i = 0; i < 30; ++i) run.session->Frame();
        shoot(v.name);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--find-view")
            return FindView(i + 1 < argc && std::string(argv[i + 1]) == "FOREST");
        if (std::string(argv[i]) == "--shots" && i + 1 < argc) return Shots(argv[i + 1]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
