#pragma once
// The desktop's options windows, beside the game's own options: "View, sound and window"
// (invert-Y, field of view, head-bob, master and effects volumes, brightness with its test
// picture, captions, reduced flicker, fullscreen, window size, vsync, frame cap) and
// "Controls" (every action's key and controller button, conflicts shown). Both are panels
// over their parent window, hidden until their opener is clicked; the menu's options and
// the pause menu of a game carry them.
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"

namespace ocels {

class DesktopOptionsWindow {
public:
    DesktopOptionsWindow() = delete;

    static constexpr const char* kViewPanel = "DesktopOptionsPanel";
    static constexpr const char* kControlsPanel = "ControlsPanel";
    static constexpr const char* kViewOpener = "DesktopOptionsButton";
    static constexpr const char* kControlsOpener = "ControlsButton";

    // The two panels (1200 x 900, over `parent`'s top-left) and their two openers, side by
    // side at `openersRect` of `openersParent`.
    static void Build(GameObject& parent, GameObject& openersParent, Rect openersRect);
};

}  // namespace ocels
