#pragma once
// The window the player asked for: fullscreen or a size, vsync and a frame cap. The game's
// options request a mode; the desktop front end applies the newest request at the start of
// its next frame (headless runs keep it as data).
#include <cstdint>

namespace ocels {

struct DisplayMode {
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    bool vsync = true;
    int frameCap = 0;  // frames a second at most; 0: no cap beyond vsync

    bool operator==(const DisplayMode&) const = default;

    static void Request(const DisplayMode& mode) {
        Wanted() = mode;
        ++revision_;
    }
    static const DisplayMode& requested() { return Wanted(); }
    // Grows with every request, so a front end sees that one came.
    static uint64_t revision() { return revision_; }
    static void Reset() {
        Wanted() = {};
        revision_ = 0;
    }

private:
    static DisplayMode& Wanted() {
        static DisplayMode wanted;
        return wanted;
    }
    static inline uint64_t revision_ = 0;
};

}  // namespace ocels
