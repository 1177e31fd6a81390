#include "menus/ChooseLevelManager.h"

#include "economy/OwnedItems.h"
#include "economy/StoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Widgets.h"
#include "menus/Chat.h"
#include "menus/CustomRizuzi.h"
#include "menus/MenuContentWindow.h"
#include "menus/ScreenBuilder.h"
#include "rules/GlobalState.h"

#include <array>
#include <utility>

namespace ocels {

namespace {

template <class T>
struct Entry {
    std::string_view name;
    T value;
};

// Carousel order; the position in each list is the carousel index.
constexpr std::array<Entry<std::optional<Level>>, 16> kLevels{{
    {"MANSION", Level::Mansion}, {"HOSPITAL", Level::Hospital}, {"HOSPITALv2", Level::HOSPITALv2},
    {"FOREST", Level::FOREST}, {"Factory", Level::Factory}, {"Schoolv2", Level::Schoolv2}, {"garge", Level::garge},
    {"MonsterHospital", Level::MonsterHospital}, {"MonsterCastle", Level::MonsterCastle},
    {"DesertedForest", Level::DesertedForest}, {"OldVillage", Level::OldVillage},
    {"SkullsVillage", Level::SkullsVillage}, {"TheNewHospital", Level::TheNewHospital},
    {"MilitaryDistrict", Level::MilitaryDistrict}, {"oldcity", Level::oldcity},
    {"SCHOOL", std::nullopt},  // coming soon: never playable
}};
constexpr std::array<Entry<Enemy>, 17> kEnemies{{
    {"RIZUZI", Enemy::Rizuzi}, {"charlie", Enemy::Charlie}, {"dog", Enemy::Dog}, {"SANDBOX", Enemy::Sandbox},
    {"doubleenemy", Enemy::Double}, {"Witch", Enemy::Witch}, {"sceleton", Enemy::sceleton},
    {"Sorcerer", Enemy::Sorcerer}, {"GhostW", Enemy::GhostW}, {"Scarecrow", Enemy::Scarecrow},
    {"Scorpion", Enemy::Scorpion}, {"Demon", Enemy::Demon}, {"Rat", Enemy::Rat}, {"Freak", Enemy::Freak},
    {"Ocel", Enemy::Ocel}, {"lady", Enemy::lady}, {"Doctor", Enemy::Doctor},
}};
// Chosen through the custom-monster screen, never on the carousel.
constexpr Entry<Enemy> kCustom{"CUSTOM_RIZUZI", Enemy::Custom};
constexpr std::array<Entry<Mode>, 4> kModes{{
    {"MODE_STANDARD", Mode::STANDARD}, {"endless", Mode::ENDLESS}, {"trickortreat", Mode::HALLOWEEN}, {"PIXEL", Mode::PIXEL},
}};

// Entries unlocked by the store's owned-items list, by index.
constexpr std::array<std::pair<std::string_view, int>, 13> kOwnedLevels{{
    {"FOREST", 0}, {"Factory", 1}, {"HOSPITALv2", 2}, {"Schoolv2", 14}, {"MonsterHospital", 17},
    {"MonsterCastle", 18}, {"DesertedForest", 19}, {"OldVillage", 20}, {"SkullsVillage", 21},
    {"TheNewHospital", 22}, {"MilitaryDistrict", 23}, {"oldcity", 26}, {"garge", 27},
}};
constexpr std::array<std::pair<std::string_view, int>, 13> kOwnedEnemies{{
    {"Witch", 3}, {"sceleton", 4}, {"Sorcerer", 5}, {"Demon", 6}, {"Rat", 7}, {"Freak", 8}, {"Ocel", 9},
    {"GhostW", 10}, {"Scarecrow", 11}, {"Scorpion", 12}, {"SANDBOX", 37}, {"lady", 40}, {"Doctor", 42},
}};

template <class List>
std::string_view NameAt(const List& list, int id) {
    return id >= 0 && id < static_cast<int>(list.size()) ? list[static_cast<size_t>(id)].name : std::string_view();
}

template <class List>
int IndexOfName(const List& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (!name.empty() && list[i].name == name) return static_cast<int>(i);
    return -1;
}

template <class List>
bool OwnedEntry(const List& list, std::string_view name) {
    for (const auto& [entry, index] : list)
        if (entry == name) return OwnedItems::Current().IsOwned(index);
    return false;
}

}  // namespace

std::string_view ChooseLevelManager::GetLevelByID(int id) { return NameAt(kLevels, id); }
std::string_view ChooseLevelManager::GetEnemyById(int id) { return NameAt(kEnemies, id); }
std::string_view ChooseLevelManager::GetModeByID(int id) { return NameAt(kModes, id); }
int ChooseLevelManager::LevelIndex(std::string_view name) { return IndexOfName(kLevels, name); }
int ChooseLevelManager::EnemyIndex(std::string_view name) { return IndexOfName(kEnemies, name); }
int ChooseLevelManager::ModeIndex(std::string_view name) { return IndexOfName(kModes, name); }

std::optional<Level> ChooseLevelManager::LevelOf(std::string_view name) {
    int i = LevelIndex(name);
    return i < 0 ? std::nullopt : kLevels[static_cast<size_t>(i)].value;
}
std::optional<Enemy> ChooseLevelManager::EnemyOf(std::string_view name) {
    if (name == kCustom.name) return kCustom.value;
    int i = EnemyIndex(name);
    return i < 0 ? std::nullopt : std::optional<Enemy>(kEnemies[static_cast<size_t>(i)].value);
}
std::optional<Mode> ChooseLevelManager::ModeOf(std::string_view name) {
    int i = ModeIndex(name);
    return i < 0 ? std::nullopt : std::optional<Mode>(kModes[static_cast<size_t>(i)].value);
}

std::string_view ChooseLevelManager::NameOf(Level value) {
    for (const auto& e : kLevels)
        if (e.value == value) return e.name;
    return {};
}
std::string_view ChooseLevelManager::NameOf(Enemy value) {
    if (value == kCustom.value) return kCustom.name;
    for (const auto& e : kEnemies)
        if (e.value == value) return e.name;
    return {};
}
std::string_view ChooseLevelManager::NameOf(Mode value) {
    for (const auto& e : kModes)
        if (e.value == value) return e.name;
    return {};
}

bool ChooseLevelManager::IsLevelUnlocked(std::string_view name) {
    if (name == "MANSION" || name == "HOSPITAL") return true;
    return OwnedEntry(kOwnedLevels, name);
}

bool ChooseLevelManager::IsEnemyUnlocked(std::string_view name) {
    if (name == "RIZUZI" || name == "charlie" || name == "dog" || name == "CUSTOM_RIZUZI" || name == "doubleenemy")
        return true;
    return OwnedEntry(kOwnedEnemies, name);
}

bool ChooseLevelManager::IsModeUnlocked(std::string_view name) { return ModeIndex(name) >= 0; }

void ChooseLevelManager::Start() {
    using G = GlobalState;
    // The menu always opens on the default game; level2 keeps the last menu choice.
    G::difficulty = Difficulty::Normal;
    G::enemy = Enemy::Rizuzi;
    G::level = Level::Mansion;
    G::mode = Mode::STANDARD;
}

void ChooseLevelManager::ShowChooseLevel() {
    if (difficultyScroll) difficultyScroll->SetIndex(2);
    GlobalState::difficulty = Difficulty::Normal;
    SetPlayButton();
    SetShown(chooseLevelWindow, true);
}

void ChooseLevelManager::SetLevel(int levelID) {
    lastChosenLevelName = std::string(GetLevelByID(levelID));
    if (IsLevelUnlocked(lastChosenLevelName))
        if (auto level = LevelOf(lastChosenLevelName)) {
            GlobalState::level = *level;
            GlobalState::level2 = static_cast<Level2>(*level);
        }
    SetPlayButton();
}

void ChooseLevelManager::SetEnemy(int enemyID) {
    lastChosenEnemyName = std::string(GetEnemyById(enemyID));
    if (IsEnemyUnlocked(lastChosenEnemyName))
        if (auto enemy = EnemyOf(lastChosenEnemyName)) GlobalState::enemy = *enemy;
    SetPlayButton();
}

void ChooseLevelManager::SetMode(int modeID) {
    lastChosenModeName = std::string(GetModeByID(modeID));
    if (IsModeUnlocked(lastChosenModeName))
        if (auto mode = ModeOf(lastChosenModeName)) {
            GlobalState::mode = *mode;
            // Endless and Halloween are always played on Normal.
            if (*mode == Mode::ENDLESS || *mode == Mode::HALLOWEEN) GlobalState::difficulty = Difficulty::Normal;
        }
    if (lastChosenModeName == "MODE_STANDARD" || lastChosenModeName == "PIXEL") SetShown(difficultySelect, true);
    if (lastChosenModeName == "endless" || lastChosenModeName == "trickortreat") SetShown(difficultySelect, false);
    SetPlayButton();
}

void ChooseLevelManager::SetDifficulty(int index) {
    if (index >= 0 && index <= 4) GlobalState::difficulty = static_cast<Difficulty>(index);
}

void ChooseLevelManager::SetPlayButton() {
    const bool sandboxOutsideStandard = lastChosenEnemyName == "SANDBOX" && lastChosenModeName != "MODE_STANDARD";
    playAvailable_ = IsLevelUnlocked(lastChosenLevelName) && IsModeUnlocked(lastChosenModeName) &&
                     IsEnemyUnlocked(lastChosenEnemyName) && !sandboxOutsideStandard;
    if (playButton) playButton->interactable = playAvailable_;
    // TODO: start and stop the Play button's attention animation with the availability.
    if (playButtonBackground)
        playButtonBackground->color = playAvailable_ ? glm::vec4(1.0f) : glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
}

void ChooseLevelManager::Play() {
    GlobalState::inLevel = false;
    if (GlobalState::enemy == Enemy::Custom) {
        // The custom monster's editor starts the game itself, once the player has a face on it.
        MenuContentWindow::Instance().CloseAllWindows();
        CustomRizuzi::Instance().ShowCustomRizuzi();
        return;
    }
    // A new player's first game in the house starts with the story.
    Engine::Current().LoadScene(Chat::TellsTheStoryBefore(GlobalState::level, GlobalState::mode) ? Chat::kScene : "PostGameAd");
}

void ChooseLevelManager::OpenStore() {
    SetShown(chooseLevelWindow, false);
    if (StoreManager* manager = store ? store->GetComponent<StoreManager>() : nullptr)
        manager->OpenStore();
    else
        Log::Error("the level choice has no store to open");
}

}  // namespace ocels
