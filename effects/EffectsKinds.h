#pragma once
// The placed objects of level files that bring the level's look to life: the fader, the
// falloff, the blackout manager and its handlers, thunder strikes and the pixel camera.
// Registered once at start-up.
namespace ocels {

class EffectsKinds {
public:
    EffectsKinds() = delete;

    // Registers "ScreenFader", "FalloffSettings", "BlackoutManager", "LightmapBlackout",
    // "Negatoscope", "ThunderStrike" and "PixelCamera".
    static void Register();
};

}  // namespace ocels
