// Per-frame costs of the scene data layer: stepping animators, playing and counting
// voices, finding the main camera.
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <benchmark/benchmark.h>

using namespace ocels;

namespace {

std::shared_ptr<AnimatorController> MonsterController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("idle", 2.0f).AddState("walk", 1.0f).AddState("run", 0.5f).AddState("attack", 1.5f, false);
    c->OnTrigger("idle", "walk", "walk")
        .OnBool("walk", "run", "chase", true)
        .OnBool("run", "walk", "chase", false)
        .OnTrigger("run", "attack", "attack")
        .OnTrigger("", "idle", "idle");
    return c;
}

const bool quiet = [] {
    Log::SetConsoleLevel(Log::Level::Error);
    return true;
}();

}  // namespace

// One engine frame of a scene holding nothing but N animators.
static void BM_AnimatorsFrame(benchmark::State& state) {
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    Engine::RegisterScene("AnimBench", [n](Scene& s) {
        auto controller = MonsterController();
        for (int i = 0; i < n; ++i) s.CreateObject("Monster").AddComponent<Animator>(controller);
    });
    engine.LoadSceneNow("AnimBench");
    auto animators = engine.activeScene()->FindObjectsOfType<Animator>();
    int frame = 0;
    for (auto _ : state) {
        // Keep the machines moving: every animator changes state every few frames.
        if (++frame % 4 == 0)
            for (auto* a : animators) a->SetTrigger(frame % 8 ? "walk" : "idle");
        engine.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AnimatorsFrame)->Arg(16)->Arg(256);

// A play and its stop with `range` other voices sounding (the prune runs on each call).
static void BM_PlayAndStopAmongVoices(benchmark::State& state) {
    Engine engine;
    Audio::Reset();
    SoundManifest m;
    SoundGroup loops{"loops", 1.0f, {}};
    for (int i = 0; i < 64; ++i) loops.variations.push_back({"v" + std::to_string(i), AudioClip::Named("l", 1.0f), 1, 1, 1, true});
    m.groups.push_back(loops);
    m.groups.push_back({"fx", 1.0f, {{"gulp", AudioClip::Named("g", 0.8f), 1, 1, 1, false}}});
    Audio::SetManifest(m);
    Audio::SetBackend(std::make_unique<RecordingAudioBackend>());
    for (int i = 0; i < state.range(0); ++i) Audio::PlaySound("loops", "v" + std::to_string(i));
    for (auto _ : state) {
        VoiceHandle v = Audio::PlaySound("fx", "gulp", 1.0f, glm::vec3(1, 2, 3));
        Audio::Stop(v);
        // The recorder's list would grow without end; a mixer keeps nothing.
        if (auto* r = Audio::recorder(); r && r->events().size() > 4096) r->Clear();
    }
    Audio::Reset();
}
BENCHMARK(BM_PlayAndStopAmongVoices)->Arg(0)->Arg(32);

static void BM_CameraMainAmong500Objects(benchmark::State& state) {
    Engine engine;
    Engine::RegisterScene("CamBench", [](Scene& s) {
        for (int i = 0; i < 500; ++i) s.CreateObject("prop");
        GameObject& cam = s.CreateObject("PlayerCamera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
    });
    engine.LoadSceneNow("CamBench");
    for (auto _ : state) benchmark::DoNotOptimize(Camera::main());
}
BENCHMARK(BM_CameraMainAmong500Objects);
BENCHMARK_MAIN();
