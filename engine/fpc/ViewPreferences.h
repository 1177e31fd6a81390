#pragma once
// The player's own view and look preferences on this machine, read every frame by the
// controller's input and camera components so a change shows at once, in a game too.
namespace ocels {

struct ViewPreferences {
    // Mouse and stick look up turns the view down.
    static inline bool invertY = false;
    // The field of view of the ordinary walking view, in degrees; what the level's camera
    // does on top of it (a narrowing, a widening) keeps its size. 0: the level's own.
    static inline float fieldOfView = 0.0f;
    // The view's bob and roll with the player's steps.
    static inline bool headBob = true;

    static void Reset() {
        invertY = false;
        fieldOfView = 0.0f;
        headBob = true;
    }
};

}  // namespace ocels
