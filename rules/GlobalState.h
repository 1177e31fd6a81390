#pragma once
// The process-wide state: the player's selection, the results of the game just played,
// scene-to-scene flags and in-memory copies of a few stored options. Every scene reads and
// writes the fields directly; they live for the whole run of the program and are never
// stored as a whole (the option caches write through to the preference store).
#include "rules/Enumerations.h"

#include <optional>

namespace ocels {

class GlobalState {
public:
    GlobalState() = delete;

    // The selection (set by the level choice; kept across scenes, lost at exit).
    static inline Mode mode = Mode::STANDARD;
    static inline Difficulty difficulty = Difficulty::Normal;
    static inline Enemy enemy = Enemy::Rizuzi;
    static inline Level level = Level::Mansion;
    // The menu's level choice; `level` may be re-mapped during a game, this stays.
    static inline Level2 level2 = Level2::Mansion;
    // Chosen camera view and character.
    static inline cam mkmkmkmkm = cam::fps;
    static inline charcter chchchc = charcter::male;

    // The current or last game.
    static inline int collectedBags = 0;
    static inline int collectedOcels = 0;
    static inline int coinMultiplier = 1;
    static inline float gameTime = 0.0f;
    static inline bool gameWon = false;
    static inline bool ocelUsed = false;
    static inline bool wasChased = false;

    // Scene-to-scene flags.
    static inline bool quitToMenu = false;
    // False: the next pass through the loading screen enters the selected level; true: it leaves one.
    static inline bool inLevel = false;
    static inline bool goToStore = false;
    static inline bool playingFirstTime = false;
    static inline int playCounter = 0;
    // The values read once per launch (the first-run marker, the play counter) are in.
    static inline bool launchLoaded = false;

    // Caches of stored options: empty until first read, then written together with the
    // store. The volumes start filled, so a launch starts at 0.3 whatever was stored.
    static inline std::optional<int> lastWinDay;
    static inline std::optional<float> musicVolume = 0.3f;
    // Only the sound slider sets it; nothing reads it back from the store.
    static inline std::optional<float> newsound = 0.3f;
    static inline std::optional<float> sensitivity;
    static inline std::optional<float> brightness;
    static inline std::optional<bool> socialNetworks;
    static inline std::optional<bool> dynamicJoystickEnabled;
    static inline std::optional<bool> tutorialFinished;

    // "LAST_WIN_DAY" (default 0), read once then cached.
    static int LastWinDay();
    // Stores "LAST_WIN_DAY" and caches it.
    static void SetLastWinDay(int value);
    // "musicVolume" (default 1) when the cache is empty, else the cache.
    static float MusicVolume();
    static void SetMusicVolume(float value);
    // "sensitivity" (default 5).
    static float Sensitivity();
    static void SetSensitivity(float value);
    // "brightness" (default 0.5).
    static float Brightness();
    static void SetBrightness(float value);
    // "SOCIAL_NETWORKS" (default true).
    static bool SocialNetworks();
    static void SetSocialNetworks(bool value);

    // The dynamic joystick option, "dynamicJoystickEnabled" (default false).
    static bool DynamicJoystickEnabled();
    static void SetDynamicJoystickEnabled(bool value);
    // Whether the tutorial was completed, "TUTORIAL_FINISHED". A player from before the key
    // existed (no key, not the first run) counts as finished, and that is stored.
    static bool TutorialFinished();
    static void SetTutorialFinished(bool value);

    // Puts every field back to its initial value. Tests only; the game never resets this.
    static void ResetForTests();
};

}  // namespace ocels
