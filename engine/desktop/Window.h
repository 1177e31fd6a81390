#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context, windowed or
// fullscreen, with vsync. One per process.
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace ocels {

struct WindowSettings {
    std::string title = "Ocels - The Horror Game";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Starts SDL's video, game-controller and audio parts and opens the window.
    // False (with a log line) when there is no display or no GL 3.3.
    bool Open(const WindowSettings& settings);
    void Close();

    // Switches between a desktop-sized borderless fullscreen and the window size asked for.
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    bool fullscreen() const { return fullscreen_; }
    void SetVsync(bool on);
    // The windowed size (kept for when fullscreen ends).
    void SetSize(int width, int height);
    // The picture the desktop shows for the window (RGBA rows from the top).
    void SetIcon(int width, int height, const std::vector<uint8_t>& rgba);

    // Size of the drawable in pixels (differs from the window size on high-DPI screens).
    int drawableWidth() const;
    int drawableHeight() const;

    void Swap();
    // True when GL is Mesa's software rasteriser (no graphics card, or Xvfb).
    bool softwareGl() const { return softwareGl_; }

    SDL_Window* handle() const { return window_; }
    void* glContext() const { return context_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool sdlStarted_ = false;
    bool softwareGl_ = false;
};

}  // namespace ocels
