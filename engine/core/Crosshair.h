#pragma once
// What the desktop's crosshair shows this frame: whether it rests on something the player
// can use (it opens into a ring), and the last pick-up (a ring that widens and fades).
// The game writes it; the front end draws it while the mouse is captured.
namespace ocels {

struct Crosshair {
    static inline bool onUsable = false;
    // Not drawn at all (the kill fills the screen).
    static inline bool hidden = false;
    // Game time of the last pick-up; the flash lasts kFlashSeconds.
    static inline float pickedAt = -100.0f;
    static constexpr float kFlashSeconds = 0.45f;

    static void Reset() {
        onUsable = false;
        hidden = false;
        pickedAt = -100.0f;
    }
};

}  // namespace ocels
