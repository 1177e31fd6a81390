#include "rules/GlobalState.h"

#include "engine/store/PlayerPrefs.h"
#include "storage/PlayerPrefz.h"
#include "storage/StoredKeys.h"

#include <string_view>
#include <type_traits>

namespace ocels {

namespace {

constexpr std::string_view kLastWinDay = StoredKeys::LAST_WIN_DAY;
constexpr std::string_view kMusicVolume = StoredKeys::musicVolume;
constexpr std::string_view kSensitivity = StoredKeys::sensitivity;
constexpr std::string_view kBrightness = StoredKeys::brightness;
constexpr std::string_view kSocialNetworks = StoredKeys::SOCIAL_NETWORKS;
constexpr std::string_view kDynamicJoystick = StoredKeys::dynamicJoystickEnabled;
constexpr std::string_view kTutorialFinished = StoredKeys::TUTORIAL_FINISHED;

template <class T>
T Load(std::string_view key, T defaultValue) {
    if constexpr (std::is_same_v<T, bool>) return PlayerPrefz::GetBool(key, defaultValue);
    else if constexpr (std::is_same_v<T, int>) return PlayerPrefs::GetInt(key, defaultValue);
    else return PlayerPrefs::GetFloat(key, defaultValue);
}

template <class T>
void Save(std::string_view key, T value) {
    if constexpr (std::is_same_v<T, bool>) PlayerPrefz::SetBool(key, value);
    else if constexpr (std::is_same_v<T, int>) PlayerPrefs::SetInt(key, value);
    else PlayerPrefs::SetFloat(key, value);
}

// The store is read only while the cache is empty, so at most once per launch.
template <class T>
T Read(std::optional<T>& cache, std::string_view key, T defaultValue) {
    if (!cache) cache = Load(key, defaultValue);
    return *cache;
}

// Store first, then cache, so the two never disagree after a write.
template <class T>
void Write(std::optional<T>& cache, std::string_view key, T value) {
    Save(key, value);
    cache = value;
}

}  // namespace

int GlobalState::LastWinDay() { return Read(lastWinDay, kLastWinDay, 0); }
void GlobalState::SetLastWinDay(int value) { Write(lastWinDay, kLastWinDay, value); }

float GlobalState::MusicVolume() { return Read(musicVolume, kMusicVolume, 1.0f); }
void GlobalState::SetMusicVolume(float value) { Write(musicVolume, kMusicVolume, value); }

float GlobalState::Sensitivity() { return Read(sensitivity, kSensitivity, 5.0f); }
void GlobalState::SetSensitivity(float value) { Write(sensitivity, kSensitivity, value); }

float GlobalState::Brightness() { return Read(brightness, kBrightness, 0.5f); }
void GlobalState::SetBrightness(float value) { Write(brightness, kBrightness, value); }

bool GlobalState::SocialNetworks() { return Read(socialNetworks, kSocialNetworks, true); }
void GlobalState::SetSocialNetworks(bool value) { Write(socialNetworks, kSocialNetworks, value); }

bool GlobalState::DynamicJoystickEnabled() { return Read(dynamicJoystickEnabled, kDynamicJoystick, false); }
void GlobalState::SetDynamicJoystickEnabled(bool value) { Write(dynamicJoystickEnabled, kDynamicJoystick, value); }

bool GlobalState::TutorialFinished() {
    if (!tutorialFinished) {
        if (PlayerPrefz::HasKey(kTutorialFinished) || playingFirstTime) {
            tutorialFinished = Load(kTutorialFinished, false);
        } else {
            // The key came with the tutorial: a player without it who is not on a first run
            // played before the tutorial existed and should not be sent through it.
            Write(tutorialFinished, kTutorialFinished, true);
        }
    }
    return *tutorialFinished;
}

void GlobalState::SetTutorialFinished(bool value) { Write(tutorialFinished, kTutorialFinished, value); }

void GlobalState::ResetForTests() {
    mode = Mode::STANDARD;
    difficulty = Difficulty::Normal;
    enemy = Enemy::Rizuzi;
    level = Level::Mansion;
    level2 = Level2::Mansion;
    mkmkmkmkm = cam::fps;
    chchchc = charcter::male;
    collectedBags = 0;
    collectedOcels = 0;
    coinMultiplier = 1;
    gameTime = 0.0f;
    gameWon = false;
    ocelUsed = false;
    wasChased = false;
    quitToMenu = false;
    inLevel = false;
    goToStore = false;
    playingFirstTime = false;
    playCounter = 0;
    launchLoaded = false;
    lastWinDay.reset();
    musicVolume = 0.3f;
    newsound = 0.3f;
    sensitivity.reset();
    brightness.reset();
    socialNetworks.reset();
    dynamicJoystickEnabled.reset();
    tutorialFinished.reset();
}

}  // namespace ocels
