#include "engine/desktop/Window.h"

#include "engine/core/Log.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

namespace ocels {

Window::~Window() { Close(); }

bool Window::Open(const WindowSettings& s) {
    // Names the program to the audio server and the desktop before anything starts.
    SDL_SetHint(SDL_HINT_APP_NAME, "Ocels");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Ocels");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Ocels");
    // The phone's rule is to pause on focus loss, not to vanish: keep fullscreen up.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("could not start the window system: ") + SDL_GetError());
        return false;
    }
    sdlStarted_ = true;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height,
                               flags);
    if (!window_) {
        Log::Error(std::string("could not open the window: ") + SDL_GetError());
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::Error(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    glewExperimental = GL_TRUE;
    GLenum glewStatus = glewInit();
    // GLEW on a core context may report GLX lookups it does not need; only a missing
    // GL entry point is fatal.
    if (glewStatus != GLEW_OK && glewStatus != GLEW_ERROR_NO_GLX_DISPLAY) {
        Log::Error(std::string("could not load OpenGL: ") + reinterpret_cast<const char*>(glewGetErrorString(glewStatus)));
        Close();
        return false;
    }
    glGetError();  // glewInit leaves an error behind on core contexts
    std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " + renderer);
    softwareGl_ = renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
                  renderer.find("Software") != std::string::npos;
    SetVsync(s.vsync);
    if (s.fullscreen) SetFullscreen(true);
    return true;
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
}

void Window::SetFullscreen(bool on) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warn(std::string("fullscreen switch failed: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
}

void Window::SetVsync(bool on) {
    if (!on) {
        SDL_GL_SetSwapInterval(0);
        return;
    }
    // Adaptive vsync where the driver has it, plain vsync otherwise.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

void Window::SetSize(int width, int height) {
    if (!window_) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w == width && h == height) return;
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::SetIcon(int width, int height, const std::vector<uint8_t>& rgba) {
    if (!window_ || width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::Swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace ocels
