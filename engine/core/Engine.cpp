#include "engine/core/Engine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Time.h"

#include <map>

namespace ocels {

namespace {
Engine* s_current = nullptr;
std::map<std::string, Engine::SceneBuilder>& registry() {
    static std::map<std::string, Engine::SceneBuilder> r;
    return r;
}
// A frame longer than this is cut, so a stall does not run dozens of physics steps.
constexpr double kMaxFrameTime = 1.0 / 3.0;
const std::string kNoScene;
}  // namespace

Engine::Engine() {
    if (s_current) Log::Warn("a second engine was created; the newer one is current");
    s_current = this;
    Time::Reset();
    Input::Reset();
}

Engine::~Engine() {
    staged_.reset();
    if (active_) active_->Unload();
    active_.reset();
    MessageBus::Clear();
    if (s_current == this) s_current = nullptr;
}

Engine& Engine::Current() {
    if (!s_current) {
        Log::Error("no engine exists");
        std::abort();
    }
    return *s_current;
}

bool Engine::Exists() { return s_current != nullptr; }

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { registry()[name] = std::move(builder); }
bool Engine::HasScene(const std::string& name) { return registry().count(name) > 0; }
std::vector<std::string> Engine::SceneNames() {
    std::vector<std::string> out;
    for (auto& [k, v] : registry()) out.push_back(k);
    return out;
}

const std::string& Engine::activeSceneName() const { return active_ ? active_->name() : kNoScene; }

bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("unknown scene '" + name + "'");
        return false;
    }
    pendingLoad_ = name;
    return true;
}

std::unique_ptr<Scene> Engine::Build(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    scene->SetProfiling(profiling_);
    scene->BeginBuild();
    registry().at(name)(*scene);
    return scene;
}

void Engine::Activate(std::unique_ptr<Scene> scene) {
    if (active_) active_->Unload();
    active_.reset();
    // Observers of the old scene must never hear the new one.
    MessageBus::Clear();
    fixedAccumulator_ = 0;
    active_ = std::move(scene);
    Time::state().levelLoadTime = Time::state().time;
    active_->FinishBuild();
    for (auto& f : onSceneLoaded) f(*active_);
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("unknown scene '" + name + "'");
        return false;
    }
    // The newest request wins: nothing queued before it switches scenes a frame later.
    pendingLoad_.clear();
    async_.reset();
    staged_.reset();
    Activate(Build(name));
    return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("unknown scene '" + name + "'");
        return nullptr;
    }
    async_ = std::make_shared<AsyncOperation>();
    async_->sceneName = name;
    staged_.reset();
    return async_;
}

void Engine::SwitchScenes() {
    if (async_) {
        if (!staged_) {
            staged_ = Build(async_->sceneName);
            async_->progress = 0.9f;
        }
        if (async_->allowSceneActivation) {
            auto op = std::move(async_);
            pendingLoad_.clear();  // the activation is the newer switch
            Activate(std::move(staged_));
            op->progress = 1.0f;
            op->isDone = true;
            return;
        }
    }
    if (!pendingLoad_.empty()) {
        std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        Activate(Build(name));
    }
}

void Engine::Step(float dt) {
    auto& t = Time::state();
    t.frameCount++;
    double frame = std::min<double>(dt, kMaxFrameTime);
    t.unscaledDeltaTime = static_cast<float>(frame);
    t.deltaTime = static_cast<float>(frame * t.timeScale);
    t.time += t.deltaTime;
    t.realTime += frame;

    if (onInput) onInput();
    MainThread::RunPending();
    if (Scene* s = active_.get()) {
        s->RunStarts();
        fixedAccumulator_ += t.deltaTime;
        const double fixed = t.fixedDeltaTime;
        t.inFixedStep = true;
        while (fixed > 0 && fixedAccumulator_ + 1e-9 >= fixed) {
            fixedAccumulator_ -= fixed;
            s->RunFixedUpdate(t.fixedDeltaTime);
        }
        t.inFixedStep = false;
        s->RunUpdate();
        s->RunAfterUpdate(t.deltaTime);
        s->RunTasks();
        s->RunLateUpdate();
        for (auto& f : onLateFrame) f();
        if (onRender) onRender(*s);
        s->RunEndOfFrame();
        s->FlushDestroyed();
    }
    Input::EndFrame();
    SwitchScenes();
}

void Engine::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

void Engine::RunSeconds(float seconds, float dt) {
    int frames = static_cast<int>(seconds / dt + 0.5f);
    RunFrames(frames, dt);
}

void Engine::SetApplicationFocus(bool hasFocus) {
    if (!active_) return;
    for (size_t i = 0; i < active_->objects().size(); ++i) {
        GameObject& o = *active_->objects()[i];
        if (o.destroyed() || !o.activeInHierarchy()) continue;
        for (size_t k = 0; k < o.components().size(); ++k) {
            Component& c = *o.components()[k];
            if (c.isActiveAndEnabled()) c.OnApplicationFocus(hasFocus);
        }
    }
}

void Engine::SetProfiling(bool on) {
    profiling_ = on;
    if (active_) active_->SetProfiling(on);
}

}  // namespace ocels
