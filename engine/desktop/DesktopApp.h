#pragma once
// The desktop front end's entry point: opens the window, runs the engine's frames with real
// frame times, draws every frame, plays the sound, and hands SDL's input to the engine.
//
// The window follows DisplayMode's requests (the options' fullscreen, size, vsync and frame
// cap) from the frame after they are made.
//
// Keys of the front end itself: F11 fullscreen, F12 screenshot (PNG under the data folder's
// screenshots/), F3 the frame-time overlay. Losing the window's focus tells the game
// (Engine::SetApplicationFocus), which pauses as on a phone.
#include "engine/platform/ImageFile.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ocels {

class Engine;

// A click the run makes by itself (tests, demos): on a named widget's centre, or at a point.
struct ScriptedClick {
    int frame = 0;               // before this frame's updates (0 = the first frame)
    std::string widget;          // object name of a widget in the active scene; empty: use `point`
    glm::vec2 point{0.5f};       // 0..1 from the window's top-left
};

struct DesktopOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    int frameCap = 0;                  // frames a second at most; 0: no cap beyond vsync
    int frames = 0;                    // stop after this many frames; 0: run until quit
    std::string screenshotPath;        // PNG of the last frame, written before exiting
    float fixedDeltaTime = 0.0f;       // > 0: every frame advances by this (reproducible runs)
    float renderScale = 1.0f;          // 3D picture size against the window (0.5..1), stretched
                                       // over it; below 1 trades sharpness for speed
    bool followFocus = true;           // false: ignore focus changes (scripted runs under Xvfb)
    bool audio = true;                 // false: no sound device is opened
    bool stats = false;                // frame-time overlay at start (F3 toggles)
    std::vector<ScriptedClick> clicks;
    ImagePixels icon;                  // the window's icon; empty: the system's
};

// The front end frame by frame, for callers that drive the loop themselves (benchmarks).
class DesktopSession {
public:
    DesktopSession(Engine& engine, const DesktopOptions& options);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Opens the window, the renderer, the widgets and the sound. False when it cannot.
    bool Open();
    // Runs one frame: input, the engine's step, drawing, the swap. False once the run is
    // over (quit, window closed, or the frame count reached).
    bool Frame(const std::function<void()>& perFrame = {});
    // The next frame is saved as a PNG at `path` (a script's last picture, say).
    void ScreenshotNextFrame(std::string path);
    // 0 so far, or 2 after a screenshot that could not be written.
    int result() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// Runs until the engine quits, the window closes or `frames` frames were drawn; calls
// `perFrame` before each frame. Returns 0 on success, 1 when no window could be opened,
// 2 when the screenshot could not be written.
int RunDesktop(Engine& engine, const DesktopOptions& options, std::function<void()> perFrame = {});

}  // namespace ocels
