#pragma once
// The widgets on the desktop: Dear ImGui's context and fonts, the pointer handling of
// WidgetInput and the drawing of WidgetPainter, fed with SDL's mouse events.
#include "engine/desktop/UiFonts.h"
#include "engine/desktop/WidgetInput.h"
#include "engine/desktop/WidgetPainter.h"

#include <SDL2/SDL.h>

#include <string>

namespace ocels {

class Scene;

class WidgetLayer {
public:
    WidgetLayer();
    ~WidgetLayer();
    WidgetLayer(const WidgetLayer&) = delete;
    WidgetLayer& operator=(const WidgetLayer&) = delete;

    // Starts ImGui on the window's GL context.
    bool Init(SDL_Window* window, void* glContext);
    void Shutdown();

    // Lays the scene's widgets out for this frame's window size; call before events.
    void BeginInput(const Scene* scene, float width, float height);
    // A mouse event while the cursor is free. True when a widget took it (no tap then).
    bool HandlePointer(const Scene& scene, const SDL_Event& event);
    // Clicks the buttons whose shortcut keys went down this frame.
    void Shortcuts(const Scene& scene);
    // Drops hover and press state (the cursor was captured).
    void ClearPointer();

    // Draws the widgets (and the crosshair when asked) and renders ImGui over the frame.
    void Draw(const Scene* scene, bool crosshair, const std::string& overlay);

    WidgetPainter& painter() { return painter_; }
    const WidgetLayout& layout() const { return input_.layout(); }

private:
    // Puts the font atlas in a one-channel texture and frees its CPU copies.
    void ShrinkFontTexture();
    UiFonts fonts_;
    WidgetPointerState pointer_;
    WidgetInput input_{pointer_};
    WidgetPainter painter_{fonts_, pointer_};
    SDL_Window* window_ = nullptr;
    glm::vec2 lastPointer_{-1.0f};
    float width_ = 1, height_ = 1;
    bool started_ = false;
    bool fontPixelsFreed_ = false;
    unsigned fontTexture_ = 0;  // the atlas in one channel, in place of the backend's
};

}  // namespace ocels
