#pragma once
// The engine: the scene registry, the active scene and the frame loop.
//
// One frame, in order: time advances -> input -> work posted to the main thread
// (engine/core/MainThread.h) -> pending Starts -> fixed steps
// (FixedUpdate, then scene systems: physics and triggers) -> Update -> scene systems'
// after-update (navigation, animation) -> timed tasks (next-frame and delay waits) ->
// LateUpdate -> render -> end-of-frame waits -> deferred destroys -> scene switch.
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ocels {

// A scene load in the background: progress rises to 0.9 once the scene is built and
// stays there while activation is held.
struct AsyncOperation {
    std::string sceneName;
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The live engine; there is one at a time.
    static Engine& Current();
    static bool Exists();

    // Scene builders are registered once per process, by name.
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool HasScene(const std::string& name);
    static std::vector<std::string> SceneNames();

    // Switches at the end of this frame. False (and a log line) for an unknown name.
    bool LoadScene(const std::string& name);
    // Switches at once (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    // Builds in the background; null for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene* activeScene() const { return active_.get(); }
    const std::string& activeSceneName() const;

    // Runs one frame of `dt` seconds of real time (scaled by Time's time scale).
    void Step(float dt);
    void RunFrames(int frames, float dt = 1.0f / 60.0f);
    void RunSeconds(float seconds, float dt = 1.0f / 60.0f);

    // Front-end hooks.
    std::function<void()> onInput;                  // fills Input before the frame
    std::function<void(Scene&)> onRender;           // draws the scene
    std::vector<std::function<void()>> onLateFrame;  // process-wide services, after LateUpdate (audio)
    std::vector<std::function<void(Scene&)>> onSceneLoaded;

    // The window gained or lost focus: every active component hears it.
    void SetApplicationFocus(bool hasFocus);
    void SetProfiling(bool on);

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    void SwitchScenes();
    std::unique_ptr<Scene> Build(const std::string& name);
    void Activate(std::unique_ptr<Scene> scene);

    std::unique_ptr<Scene> active_;
    std::string pendingLoad_;
    std::shared_ptr<AsyncOperation> async_;
    std::unique_ptr<Scene> staged_;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    bool profiling_ = false;
};

}  // namespace ocels
