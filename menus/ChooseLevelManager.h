#pragma once
// The level choice of the menu: turns the centred entry of each carousel (level, monster,
// mode, difficulty) into the selection of GlobalState, keeps Play available only for a
// playable combination, and starts the game through the transit screen.
#include "rules/CustomSingleton.h"
#include "rules/Enumerations.h"

#include <optional>
#include <string>
#include <string_view>

namespace ocels {

class Button;
class Carousel;
class GameObject;
class Image;

class ChooseLevelManager : public CustomSingleton<ChooseLevelManager> {
    OCELS_COMPONENT(ChooseLevelManager)
public:
    // Set in the scene (any may be absent).
    GameObject* store = nullptr;
    GameObject* chooseLevelWindow = nullptr;
    Button* playButton = nullptr;
    Carousel* difficultyScroll = nullptr;
    Carousel* enemyScroll = nullptr;
    Carousel* modeScroll = nullptr;
    Carousel* levelScroll = nullptr;
    std::string lastChosenModeName = "MODE_STANDARD";
    std::string lastChosenLevelName = "MANSION";
    std::string lastChosenEnemyName = "RIZUZI";
    Image* playButtonBackground = nullptr;
    GameObject* difficultySelect = nullptr;

    // The carousels call these with the index of the centred entry.
    void SetLevel(int levelID);
    void SetEnemy(int enemyID);
    void SetMode(int modeID);
    void SetDifficulty(int index);
    // Opens the window on Normal.
    void ShowChooseLevel();
    // Play is available for a playable level, monster and mode (no Sandbox outside Standard).
    void SetPlayButton();
    // Starts the chosen game through "PostGameAd".
    void Play();
    // Hides this window and opens the store.
    void OpenStore();

    static bool IsLevelUnlocked(std::string_view levelName);
    static bool IsEnemyUnlocked(std::string_view enemyName);
    static bool IsModeUnlocked(std::string_view modeName);
    // Carousel index to entry name; "" outside the table.
    static std::string_view GetLevelByID(int id);
    static std::string_view GetEnemyById(int id);
    static std::string_view GetModeByID(int id);
    // Entry name to selection value; nothing for a name that selects nothing.
    static std::optional<Level> LevelOf(std::string_view name);
    static std::optional<Enemy> EnemyOf(std::string_view name);
    static std::optional<Mode> ModeOf(std::string_view name);
    // The carousel index of an entry name, or -1 (the reverse of the tables above).
    static int LevelIndex(std::string_view name);
    static int EnemyIndex(std::string_view name);
    static int ModeIndex(std::string_view name);
    // The entry name that selects `value` (the menu's carousels are turned to it).
    static std::string_view NameOf(Level value);
    static std::string_view NameOf(Enemy value);
    static std::string_view NameOf(Mode value);

    // Whether Play is available now.
    bool playAvailable() const { return playAvailable_; }

protected:
    void Start() override;

private:
    bool playAvailable_ = true;
};

}  // namespace ocels
