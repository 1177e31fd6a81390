#include "engine/desktop/DesktopApp.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopInput.h"
#include "engine/desktop/MixerAudioBackend.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/desktop/Screenshot.h"
#include "engine/desktop/SdlMicrophone.h"
#include "engine/desktop/WidgetLayer.h"
#include "engine/desktop/Window.h"
#include "engine/platform/Application.h"
#include "engine/platform/DisplayMode.h"
#include "engine/platform/EngineServices.h"
#include "engine/render/TextureRegistry.h"
#include "engine/store/DataFolder.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

namespace ocels {

// The running front end: one per session.
class DesktopSession::Impl {
public:
    Impl(Engine& engine, const DesktopOptions& options) : engine_(engine), options_(options) {}
    ~Impl() {
        // The mixer closes before the window takes SDL down with it.
        if (mixer_) Audio::SetBackend(nullptr);
        if (MicrophoneService::installed() == &microphone_) {
            MicrophoneService* none = nullptr;
            EngineServices::Install(EngineServices::Installed().With(none));
        }
        engine_.onInput = nullptr;
        engine_.onRender = nullptr;
        if (!engine_.onSceneLoaded.empty()) engine_.onSceneLoaded.pop_back();
    }

    bool Open();
    bool Frame(const std::function<void()>& perFrame);
    int result() const { return result_; }
    void ScreenshotNextFrame(std::string path) { nextShot_ = std::move(path); }

private:
    void PollEvents();
    void HandleEvent(const SDL_Event& e);
    void PushScriptedClicks();
    void UpdateCapture();
    void Render(Scene& scene);
    void TakeScreenshot();
    void FollowDisplayMode();
    std::string StatsText() const;

    Engine& engine_;
    DesktopOptions options_;
    Window window_;
    DesktopInput input_;
    WidgetLayer widgets_;
    SceneRenderer renderer_;
    int frame_ = 0;
    float dt_ = 1.0f / 60.0f;
    double smoothedFrame_ = 1.0 / 60.0;
    bool focused_ = true;
    bool rendered_ = false;
    bool screenshotWanted_ = false;
    bool stats_ = false;
    bool released_ = false;   // the player let the mouse go with Escape
    bool opened_ = false;
    bool mixer_ = false;
    SdlMicrophone microphone_;
    int result_ = 0;
    std::string nextShot_;
    double freq_ = 1.0;
    uint64_t last_ = 0;
    uint64_t displayRevision_ = 0;
};

bool DesktopSession::Impl::Open() {
    WindowSettings ws;
    ws.width = options_.width;
    ws.height = options_.height;
    ws.fullscreen = options_.fullscreen;
    ws.vsync = options_.vsync;
    if (!window_.Open(ws)) return false;
    if (!widgets_.Init(window_.handle(), window_.glContext())) {
        Log::Error("could not start the widget layer");
        return false;
    }
    if (!renderer_.Init()) {
        Log::Error("could not start the renderer");
        return false;
    }
    input_.Attach(window_.handle());
    if (!options_.icon.rgba.empty()) window_.SetIcon(options_.icon.width, options_.icon.height, options_.icon.rgba);
    // Requests made before the window opened are what it opened with.
    displayRevision_ = DisplayMode::revision();
    // Images show pictures the game supplied; a sprite nobody drew stays a plain colour.
    widgets_.painter().SetSprites([this](const std::string& name) -> unsigned {
        const Texture* t = TextureRegistry::Find(name);
        return t && !t->rgba.empty() ? renderer_.textures().Get(name) : 0u;
    });
    if (options_.audio) {
        auto mixer = std::make_unique<MixerAudioBackend>();
        if (mixer->ok()) {
            Audio::SetBackend(std::move(mixer));
            mixer_ = true;
        }
        // A window with sound can record too (the custom monster's voice).
        EngineServices::Install(EngineServices::Installed().With(&microphone_));
    }
    // The whole picture by default, software GL too: a smaller one is the player's choice.
    renderer_.SetRenderScale(options_.renderScale > 0.0f ? options_.renderScale : 1.0f);
    stats_ = options_.stats;
    freq_ = double(SDL_GetPerformanceFrequency());
    last_ = SDL_GetPerformanceCounter();
    opened_ = true;

    engine_.onInput = [this] { PollEvents(); };
    engine_.onRender = [this](Scene& scene) { Render(scene); };
    // Every scene starts wanting the mouse look; its windows ask for the pointer.
    engine_.onSceneLoaded.push_back([this](Scene&) {
        Input::SetCursorFree(false);
        released_ = false;
    });
    return true;
}

void DesktopSession::Impl::PushScriptedClicks() {
    for (const auto& click : options_.clicks) {
        if (click.frame != frame_) continue;
        int w = 1, h = 1;
        SDL_GetWindowSize(window_.handle(), &w, &h);
        glm::vec2 at = click.point * glm::vec2(float(w), float(h));
        if (!click.widget.empty()) {
            Scene* scene = engine_.activeScene();
            GameObject* o = scene ? scene->Find(click.widget) : nullptr;
            Widget* widget = o ? o->GetComponent<Widget>() : nullptr;
            const PlacedWidget* placed = widget ? widgets_.layout().Find(widget->instanceId()) : nullptr;
            if (!placed) {
                Log::Warn("scripted click: no visible widget named '" + click.widget + "'");
                continue;
            }
            at = (placed->min + placed->max) * 0.5f;
        }
        // Through SDL's queue, so the click takes the same road as a real one.
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window_.handle());
        e.motion.x = int(at.x);
        e.motion.y = int(at.y);
        SDL_PushEvent(&e);
        for (bool down : {true, false}) {
            SDL_Event b{};
            b.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            b.button.windowID = SDL_GetWindowID(window_.handle());
            b.button.button = SDL_BUTTON_LEFT;
            b.button.state = down ? SDL_PRESSED : SDL_RELEASED;
            b.button.clicks = 1;
            b.button.x = int(at.x);
            b.button.y = int(at.y);
            SDL_PushEvent(&b);
        }
    }
}

void DesktopSession::Impl::PollEvents() {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_.handle(), &w, &h);
    widgets_.BeginInput(engine_.activeScene(), float(w), float(h));
    PushScriptedClicks();
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    // A screen that asked never to sleep (the menus, the story) keeps the screen saver off.
    if (Application::screenNeverSleeps() == bool(SDL_IsScreenSaverEnabled())) {
        if (Application::screenNeverSleeps()) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
    if (Scene* scene = engine_.activeScene()) widgets_.Shortcuts(*scene);
    UpdateCapture();
    input_.Apply(dt_, window_.drawableWidth(), window_.drawableHeight());
}

void DesktopSession::Impl::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: engine_.Quit(); return;
        case SDL_WINDOWEVENT:
            if (!options_.followFocus) return;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                if (focused_) {
                    focused_ = false;
                    input_.ReleaseAll();
                    engine_.SetApplicationFocus(false);
                }
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                if (!focused_) {
                    focused_ = true;
                    engine_.SetApplicationFocus(true);
                }
            }
            return;
        case SDL_KEYDOWN:
            if (!e.key.repeat) {
                if (e.key.keysym.scancode == SDL_SCANCODE_F11) window_.ToggleFullscreen();
                if (e.key.keysym.scancode == SDL_SCANCODE_F12) screenshotWanted_ = true;
                if (e.key.keysym.scancode == SDL_SCANCODE_F3) {
                    stats_ = !stats_;
                    engine_.SetProfiling(stats_);
                }
                // Escape (also the pause key) lets the mouse go, or takes it back; the
                // key still reaches the game.
                if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) released_ = input_.captured();
            }
            break;
        default: break;
    }
    bool takenByWidgets = false;
    Scene* scene = engine_.activeScene();
    if (scene && !input_.captured()) takenByWidgets = widgets_.HandlePointer(*scene, e);
    // With the mouse let go in a level, a click on the world only takes it back.
    if (e.type == SDL_MOUSEBUTTONDOWN && released_ && !takenByWidgets && !Input::state().cursorFree) {
        released_ = false;
        return;
    }
    input_.Handle(e, takenByWidgets);
}

void DesktopSession::Impl::UpdateCapture() {
    Scene* scene = engine_.activeScene();
    bool want = focused_ && !released_ && scene && !Input::state().cursorFree && renderer_.HasPlayerView(*scene);
    if (want != input_.captured()) {
        input_.SetCaptured(want);
        if (want) widgets_.ClearPointer();
    }
}

void DesktopSession::Impl::Render(Scene& scene) {
    int w = window_.drawableWidth(), h = window_.drawableHeight();
    renderer_.Draw(scene, w, h);
    widgets_.Draw(&scene, input_.captured(), stats_ ? StatsText() : std::string());
    rendered_ = true;
}

std::string DesktopSession::Impl::StatsText() const {
    char line[128];
    std::snprintf(line, sizeof line, "%.1f fps  %.2f ms  %dx%d", 1.0 / smoothedFrame_, smoothedFrame_ * 1000.0,
                  window_.drawableWidth(), window_.drawableHeight());
    std::string text = line;
    const auto& rs = renderer_.stats();
    std::snprintf(line, sizeof line, "\n%d cameras  %d draws  %d triangles  %d culled  scale %.2f", rs.cameras,
                  rs.draws, rs.triangles, rs.culled, renderer_.renderScale());
    text += line;
    if (Scene* scene = engine_.activeScene()) {
        auto profile = scene->Profile();
        std::sort(profile.begin(), profile.end(), [](auto& a, auto& b) { return a.seconds > b.seconds; });
        for (size_t i = 0; i < profile.size() && i < 6; ++i) {
            std::snprintf(line, sizeof line, "\n%-28s %8.3f ms", profile[i].type.c_str(),
                          profile[i].calls ? profile[i].seconds * 1000.0 / double(profile[i].calls) : 0.0);
            text += line;
        }
    }
    return text;
}

void DesktopSession::Impl::FollowDisplayMode() {
    if (DisplayMode::revision() == displayRevision_) return;
    displayRevision_ = DisplayMode::revision();
    const DisplayMode& m = DisplayMode::requested();
    if (m.fullscreen != window_.fullscreen()) window_.SetFullscreen(m.fullscreen);
    if (!m.fullscreen) window_.SetSize(m.width, m.height);
    window_.SetVsync(m.vsync);
    options_.vsync = m.vsync;
    options_.frameCap = m.frameCap;
}

void DesktopSession::Impl::TakeScreenshot() {
    std::filesystem::path folder = DataFolder::Path() / "screenshots";
    Screenshot::Save(Screenshot::Capture(window_.drawableWidth(), window_.drawableHeight()),
                     Screenshot::NextFileName(folder));
}

bool DesktopSession::Impl::Frame(const std::function<void()>& perFrame) {
    if (!opened_ || engine_.quitRequested()) return false;
    uint64_t now = SDL_GetPerformanceCounter();
    double real = double(now - last_) / freq_;
    last_ = now;
    if (frame_ > 0) smoothedFrame_ = smoothedFrame_ * 0.9 + real * 0.1;
    dt_ = options_.fixedDeltaTime > 0 ? options_.fixedDeltaTime : float(std::clamp(real, 1e-4, 0.25));
    if (frame_ == 0 && options_.fixedDeltaTime <= 0) dt_ = 1.0f / 60.0f;

    if (perFrame) perFrame();
    FollowDisplayMode();
    rendered_ = false;
    engine_.Step(dt_);
    Audio::Update();
    if (!rendered_) {
        // No scene this frame: keep the window black, not stale.
        renderer_.Clear(window_.drawableWidth(), window_.drawableHeight());
        widgets_.Draw(nullptr, false, stats_ ? StatsText() : std::string());
    }
    ++frame_;
    bool lastFrame = options_.frames > 0 && frame_ >= options_.frames;
    if (screenshotWanted_) {
        screenshotWanted_ = false;
        TakeScreenshot();
    }
    std::string shot = std::move(nextShot_);
    nextShot_.clear();
    if (lastFrame && !options_.screenshotPath.empty()) shot = options_.screenshotPath;
    if (!shot.empty()) {
        Picture picture = Screenshot::Capture(window_.drawableWidth(), window_.drawableHeight());
        if (picture.IsUniform()) Log::Warn("the saved frame is a single colour");
        if (!Screenshot::Save(picture, shot)) result_ = 2;
    }
    window_.Swap();
    if (options_.frameCap > 0) {
        double target = 1.0 / options_.frameCap;
        double spent = double(SDL_GetPerformanceCounter() - now) / freq_;
        if (spent < target) SDL_Delay(Uint32((target - spent) * 1000.0));
    }
    return !lastFrame && !engine_.quitRequested();
}

DesktopSession::DesktopSession(Engine& engine, const DesktopOptions& options)
    : impl_(std::make_unique<Impl>(engine, options)) {}
DesktopSession::~DesktopSession() = default;
bool DesktopSession::Open() { return impl_->Open(); }
bool DesktopSession::Frame(const std::function<void()>& perFrame) { return impl_->Frame(perFrame); }
int DesktopSession::result() const { return impl_->result(); }
void DesktopSession::ScreenshotNextFrame(std::string path) { impl_->ScreenshotNextFrame(std::move(path)); }

int RunDesktop(Engine& engine, const DesktopOptions& options, std::function<void()> perFrame) {
    DesktopSession session(engine, options);
    if (!session.Open()) return 1;
    while (session.Frame(perFrame)) {
    }
    return session.result();
}

}  // namespace ocels
