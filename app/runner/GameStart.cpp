#include "app/runner/GameStart.h"

#include "app/runner/Scenario.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "menus/Chat.h"
#include "menus/ChooseLevelManager.h"
#include "menus/LoadingScene.h"
#include "menus/MenuScenes.h"
#include "rules/GlobalState.h"

#include <chrono>

namespace ocels {

namespace {

// Longest waits, in frames, for each leg of the road (the loads build within a frame or two).
constexpr int kMenuFrames = 300;
constexpr int kLevelFrames = 600;

// Steps until `done` holds; false when it did not within `frames`.
bool StepUntil(Engine& engine, const std::function<void(int)>& runFrames, int frames, const std::function<bool()>& done) {
    for (int i = 0; i < frames && !done(); ++i) {
        if (engine.quitRequested()) return false;
        runFrames(1);
    }
    return done();
}

}  // namespace

std::optional<std::string> StartGame(Engine& engine, const std::function<void()>& choose,
                                     const std::function<void(int)>& runFrames, GameStartReport* report) {
    if (engine.activeSceneName() != "Menu") {
        // The menu loader is on its way there already; a second load would follow the menu.
        if (engine.activeSceneName() != MenuScenes::kFirstScene) engine.LoadScene(MenuScenes::kFirstScene);
        if (!StepUntil(engine, runFrames, kMenuFrames, [&] { return engine.activeSceneName() == "Menu"; }))
            return "the menu did not open (the scene is '" + engine.activeSceneName() + "')";
    }
    // The menu puts the default game back when it starts; the choice comes after that.
    runFrames(1);
    Scene* menu = engine.activeScene();
    auto* choice = menu ? menu->FindObjectOfType<ChooseLevelManager>(true) : nullptr;  // behind a screen of its own too
    if (!choice) return "the menu has no level choice";
    if (choose) choose();
    const std::string level = ToString(GlobalState::level);
    if (!Engine::HasScene(level)) return "the level '" + level + "' has no scene";

    if (GlobalState::level == Level::School) {
        // No carousel entry opens the School and the transit screen would send its game to
        // the results: it is reached by loading its scene, through the second loading
        // screen (which loads the selected level's scene, as the results' play-again does).
        engine.LoadScene("Loading");
        if (!StepUntil(engine, runFrames, kMenuFrames, [&] { return engine.activeSceneName() == "Loading"; }))
            return "the loading screen did not open (the scene is '" + engine.activeSceneName() + "')";
        auto* loading = engine.activeScene()->FindObjectOfType<LoadingScene>();
        if (!loading) return "the loading screen has no LoadingScene";
        loading->ClickToContinue();
    } else {
        // As the Play button does; a choice the store has not unlocked still starts.
        choice->Play();
    }
    runFrames(1);
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    auto counted = [&](int n) {
        frames += n;
        runFrames(n);
    };
    // A new player's first game in the house goes through the story and the second loading
    // screen: the player taps on as soon as each lets them.
    auto tapOn = [&] {
        Scene* scene = engine.activeScene();
        const std::string& name = engine.activeSceneName();
        // The custom monster's game starts from its editor, where the level choice sent it.
        const char* button = name == Chat::kScene ? "TapToContinue"
                             : name == "Loading"  ? "ContinueButton"
                             : name == "Menu"     ? "CustomRizuziPlayButton"
                                                  : nullptr;
        GameObject* o = scene && button ? scene->Find(button) : nullptr;
        if (Button* b = o ? o->GetComponent<Button>() : nullptr) b->Click();
        return name == level;
    };
    if (!StepUntil(engine, counted, kLevelFrames, tapOn))
        return "the level '" + level + "' did not open (the scene is '" + engine.activeSceneName() + "')";
    counted(1);  // the level's first frame: its objects have started
    if (report) {
        report->level = level;
        report->loadFrames = frames;
        report->loadWallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return std::nullopt;
}

void RegisterGameSteps() {
    ScenarioSteps::Register(
        "start-game",
        {"start-game level=L monster=M mode=MODE difficulty=D", 0, 4,
         [](const ScenarioStep& s, StepContext& c) -> std::optional<std::string> {
             const auto* select = ScenarioSteps::Find("select");
             if (!select) return "the select step is not registered";
             // Checked before the menu opens, applied after it has put its defaults back.
             if (!s.args.empty())
                 if (auto e = select->handler(s, c)) return e;
             std::optional<std::string> late;
             auto choose = [&] {
                 if (!s.args.empty()) late = select->handler(s, c);
             };
             if (auto e = StartGame(c.engine, choose, c.runFrames)) return e;
             return late;
         }});
}

}  // namespace ocels
