#pragma once
// The transit loading screen ("PostGameAd"): every game starts and ends through it. It
// shows a picture for the selection and the objective line, runs a staged bar, and
// decides from GlobalState where the road goes: into the selected level (by its
// content-loader the first time in a run, by scene name afterwards) or out of one to the
// results ("Win"), the game-over screen ("Over") or the menu loader ("MenuLoader").
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "rules/Enumerations.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ocels {

class GameObject;
class Image;
class Text;

class PostGameAd : public Component {
    OCELS_COMPONENT(PostGameAd)
public:
    // One row of the levels this screen enters: its flag, loader index and scene.
    struct LevelEntry {
        Level level;
        bool* flag;
        int k;  // index into alllevels
        std::string_view scene;
    };
    static const std::array<LevelEntry, 16>& Entries();
    // The row of `level`, or null for a level this screen never enters itself.
    static const LevelEntry* EntryOf(Level level);

    // Whether each level was entered once in this run of the program; never stored.
    static inline bool map1 = false, map2 = false, map3 = false, map4 = false, map5 = false, map6 = false,
                       map7 = false, map8 = false, map9 = false, map10 = false, map11 = false, map12 = false,
                       map13 = false, map14 = false, map15 = false, map16 = false;
    // Clears every flag (tests; a new run of the program starts with them clear).
    static void ResetFlagsForTests();

    // Set in the scene.
    std::string sceneToLoad;  // empty: nothing to load until the road is chosen
    Image* image = nullptr;   // follows the background load
    Image* image2 = nullptr;  // the staged bar
    Text* TEC = nullptr;      // the objective line
    GameObject* an = nullptr;
    GameObject* sa_ = nullptr;
    GameObject* endless = nullptr;
    GameObject* hospital = nullptr;
    GameObject* sandbox = nullptr;
    GameObject* hospital1 = nullptr;  // not used
    GameObject* hospital2 = nullptr;
    GameObject* mansion = nullptr;
    GameObject* forest = nullptr;
    GameObject* snow = nullptr;
    GameObject* school = nullptr;
    GameObject* garg = nullptr;
    float lastProgress = 0.0f;
    std::string label;
    std::string zoneId = "video";  // not read
    GameObject* houseAds = nullptr;
    GameObject* loadingPanel = nullptr;
    Text* pleaseWait = nullptr;
    GameObject* continueButton = nullptr;
    bool isLoading = false;
    bool houseAdsAlreadyShown = false;
    std::array<GameObject*, 9> newlevels{};   // MonsterHospital .. Prison
    std::array<GameObject*, 16> alllevels{};  // content-loaders, inactive; null: the level opens by name
    // Shown instead of the bars when the road names a scene the game does not have: the
    // problem in words and a button back to the menu.
    GameObject* noScenePanel = nullptr;
    Text* noSceneText = nullptr;

    // Starts the main loading task once; later calls do nothing.
    void AdClosedContinue();
    // Back from the cross-promotion panel: shows the bars and starts loading.
    void CloseHouseAd();
    // The cross-promotion panel, the first time only.
    void ShowHouseAds();
    // "Level finished" with the reason "Quit to menu".
    void SendQuitEvent();
    // The way back from a road that leads nowhere: the menu, as a player who never left it.
    void BackToMenu();

    // The background load the screen is following, if any (tests, the runner).
    const std::shared_ptr<AsyncOperation>& backgroundLoad() const { return async_; }

    // The objective line for `d`: "Find 20 bags to win" on Normal.
    static std::string Objective(Difficulty d);

    // The objective stays up at least this long on the way into a level: a player at a
    // window must be able to read it (the desktop front end sets it; scripted and headless
    // runs go straight on).
    static constexpr float kReadableSeconds = 2.5f;
    static inline float objectiveSeconds = 0.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    // Picks the road and says whether the background load of sceneToLoad takes it.
    bool ChooseRoad();
    // Enters a level of the table: by its content-loader the first time (when the level
    // has one), else by its scene name. True when the background load opens it.
    bool EnterLevel(const LevelEntry& entry);
    // The scene that follows a finished game; clears gameWon and quitToMenu.
    std::string LeavingScene();
    void ShowBackgrounds();
    void ShowNoScene(const std::string& scene);
    Task MainLoading();
    Task ReleaseAfter(std::shared_ptr<AsyncOperation> load, float at);
    Task StagedBar();

    std::shared_ptr<AsyncOperation> async_;
    bool noScene_ = false;
};

}  // namespace ocels
