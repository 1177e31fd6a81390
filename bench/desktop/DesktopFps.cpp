// Frames a second of the desktop front end at 1280x720: the showcase hall (level geometry,
// props, two figures, three lamps, the level look) drawn and swapped each iteration.
// Run under a display, e.g.: xvfb-run -a -s "-screen 0 1280x720x24" bench_desktop_fps
#include "content/ShowcaseScene.h"
#include "engine/core/Engine.h"
#include "engine/desktop/DesktopApp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include <sys/resource.h>

namespace {

double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

void Frames(benchmark::State& state, int width, int height, const char* scene = ocels::ShowcaseScene::kName,
            float renderScale = 1.0f) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    ocels::ShowcaseScene::Register();
    ocels::Engine::RegisterScene("Empty", [](ocels::Scene&) {});
    ocels::Engine engine;
    engine.LoadSceneNow(scene);
    ocels::DesktopOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    options.audio = false;
    options.followFocus = false;
    options.fixedDeltaTime = 1.0f / 60.0f;
    options.renderScale = renderScale;
    ocels::DesktopSession session(engine, options);
    if (!session.Open()) {
        state.SkipWithError("no window");
        return;
    }
    for (int i = 0; i < 30; ++i) session.Frame();  // shaders, textures and meshes made
    double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) session.Frame();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // Every thread of the process (the GL rasteriser's too), which a busy machine skews
    // less than the wall clock: on two free cores the frame rate is near 2000 / this.
    state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpuBefore) * 1000.0 / double(std::max<int64_t>(1, state.iterations()));
}

void BM_ShowcaseFrame720p(benchmark::State& state) { Frames(state, 1280, 720); }
BENCHMARK(BM_ShowcaseFrame720p)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
// The default on software GL: the 3D picture at 0.75 of the window, stretched.
void BM_ShowcaseFrame720pScaled(benchmark::State& state) { Frames(state, 1280, 720, ocels::ShowcaseScene::kName, 0.75f); }
BENCHMARK(BM_ShowcaseFrame720pScaled)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
// The same at a quarter of the pixels: how much of a frame is per-pixel work.
void BM_ShowcaseFrame360p(benchmark::State& state) { Frames(state, 640, 360); }
BENCHMARK(BM_ShowcaseFrame360p)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

// Clearing and presenting a black window: the floor under every frame.
void BM_EmptyFrame720p(benchmark::State& state) { Frames(state, 1280, 720, "Empty"); }
BENCHMARK(BM_EmptyFrame720p)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
