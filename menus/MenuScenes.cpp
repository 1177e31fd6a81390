#include "menus/MenuScenes.h"

#include "economy/CoinsManager.h"
#include "economy/StoreManager.h"
#include "economy/newSkull.h"
#include "economy/Newskull2.h"
#include "economy/MenuTotalCoinsLabel.h"
#include "economy/ProgressBar.h"
#include "engine/core/Engine.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "menus/CharacterChoiceWindow.h"
#include "menus/ChatOutro.h"
#include "menus/ChooseLevelManager.h"
#include "menus/GameOverButtons.h"
#include "menus/LevelChoiceWindow.h"
#include "menus/LoadingScreens.h"
#include "menus/PlayButton.h"
#include "menus/RewardedOffers.h"
#include "menus/SceneBasics.h"
#include "menus/ScreenBuilder.h"
#include "menus/SetDifficulty.h"
#include "menus/StoreWindow.h"
#include "rules/GlobalState.h"

#include <map>
#include <utility>
#include <vector>

namespace ocels {

namespace {

using B = ScreenBuilder;

// The menu's skull lines: how many of each kind are owned, and the current level's.
void BuildSkullLines(GameObject& root) {
    auto& rizuzi = root.AddComponent<Newskull2>();
    auto& charlie = root.AddComponent<newSkull>();
    B::AddText(root, "RizuziSkullsCaption", {40, 40, 300, 50}, 32, Localization::Get("RizuziSkulls"), TextAlign::Left);
    rizuzi.U = &B::AddText(root, "RizuziSkulls", {340, 40, 120, 50}, 36, {}, TextAlign::Left);
    rizuzi.u2 = &B::AddText(root, "RizuziSkullHere", {460, 40, 100, 50}, 36, {}, TextAlign::Left);
    B::AddText(root, "CharlieSkullsCaption", {40, 95, 300, 50}, 32, Localization::Get("CharlieSkulls"), TextAlign::Left);
    charlie.U = &B::AddText(root, "CharlieSkulls", {340, 95, 120, 50}, 36, {}, TextAlign::Left);
    charlie.u2 = &B::AddText(root, "CharlieSkullHere", {460, 95, 100, 50}, 36, {}, TextAlign::Left);
}

using Extensions = std::vector<std::pair<std::string, std::function<void(Scene&)>>>;
std::map<std::string, Extensions>& extensions() {
    static std::map<std::string, Extensions> e;
    return e;
}

}  // namespace

void MenuScenes::Extend(const std::string& sceneName, const std::string& name, std::function<void(Scene&)> more) {
    Extensions& list = extensions()[sceneName];
    for (auto& [n, fn] : list)
        if (n == name) {
            fn = std::move(more);
            return;
        }
    list.emplace_back(name, std::move(more));
}

void MenuScenes::RunExtensions(const std::string& sceneName, Scene& scene) {
    auto it = extensions().find(sceneName);
    if (it == extensions().end()) return;
    for (auto& [name, more] : it->second)
        if (more) more(scene);
}

void MenuScenes::Register() {
    LoadingScreens::Register();
    Engine::RegisterScene("Menu", BuildMenu);
    Engine::RegisterScene("Over", BuildOver);
    Engine::RegisterScene("Outro", BuildOutro);
}

void MenuScenes::BuildMenu(Scene& scene) {
    scene.CreateObject("CoinsManager").AddComponent<CoinsManager>();
    GameObject& root = B::AddCanvas(scene, "MenuCanvas");
    B::AddImage(root, "Background", {0, 0, 1920, 1080}, {0.06f, 0.04f, 0.05f, 1});
    B::AddText(root, "Title", {0, 120, 1920, 180}, 140, Localization::Get("GameTitle"));
    B::AddText(root, "CoinsCaption", {1500, 40, 200, 60}, 36, Localization::Get("Coins"), TextAlign::Right);
    Text& coins = B::AddText(root, "TotalCoins", {1710, 40, 180, 60}, 44, {}, TextAlign::Left);
    coins.gameObject().AddComponent<MenuTotalCoinsLabel>().label = &coins;

    BuildSkullLines(root);

    PlayButton& play = B::AddButton(root, "PlayButton", {810, 560, 300, 110}, Localization::Get("Play")).gameObject().AddComponent<PlayButton>();
    play.gameObject().GetComponent<Button>()->AddListener([&play] { play.ChooseLevel(); });
    // The store comes before the windows that open it.
    StoreManager& store = StoreWindow::Build(root);
    ChooseLevelManager& choice = LevelChoiceWindow::Build(root, store, play);
    CharacterChoiceWindow::Build(root, store);
    GameObject* levelWindow = choice.chooseLevelWindow;
    GameObject* characterWindow = root.scene().FindIncludingInactive(CharacterChoiceWindow::kName);
    store.closeOtherWindows = [levelWindow, characterWindow] {
        SetShown(levelWindow, false);
        SetShown(characterWindow, false);
    };
    B::AddButton(root, "StoreButton", {480, 560, 300, 110}, Localization::Get("Store")).AddListener([&store] {
        store.OpenStore();
    });
    // The choice is a screen of its own: the menu steps aside so its stage shows.
    B::AddButton(root, "CharacterButton", {1140, 560, 300, 110}, Localization::Get("Character")).AddListener([characterWindow, &root] {
        SetShown(characterWindow, true);
        root.SetActive(false);
    });
    // Results and game over ask for the store on the way back.
    if (GlobalState::goToStore) {
        GlobalState::goToStore = false;
        store.OpenStore();
    }

    // The difficulty can also be picked straight from the menu.
    Dropdown& difficulty = B::AddChild(root, "DifficultyDropdown").AddComponent<Dropdown>();
    difficulty.rect = {810, 730, 300, 80};
    difficulty.gameObject().AddComponent<SetDifficulty>().dropdown = &difficulty;

    SceneBasics::Add(scene);
    RunExtensions("Menu", scene);
}

void MenuScenes::BuildOver(Scene& scene) {
    GameObject& root = B::AddCanvas(scene, "OverCanvas");
    B::AddImage(root, "Background", {0, 0, 1920, 1080}, {0.1f, 0.02f, 0.02f, 1});
    GameOverButtons& over = root.AddComponent<GameOverButtons>();
    over.panelNormal = &B::AddChild(root, "PanelNormal");
    B::AddText(*over.panelNormal, "Title", {0, 140, 1920, 160}, 110, Localization::Get("GameOver"));
    over.panelHalloween = &B::AddChild(root, "PanelHalloween");
    B::AddText(*over.panelHalloween, "Title", {0, 140, 1920, 160}, 110, Localization::Get("GameOver"));
    B::AddImage(*over.panelHalloween, "Pumpkins", {760, 320, 400, 200}, {0.9f, 0.45f, 0.05f, 1});

    B::AddText(root, "CoinsCaption", {660, 560, 600, 60}, 40, Localization::Get("Coins"));
    Text& counter = B::AddText(root, "CoinsCounter", {660, 630, 600, 110}, 80);
    counter.gameObject().AddComponent<ProgressBar>().progressBarLabel = &counter;

    B::AddButton(root, "MenuButton", {520, 880, 260, 100}, Localization::Get("Menu")).AddListener([&over] { over.BackToMenu(); });
    B::AddButton(root, "PlayAgainButton", {830, 880, 260, 100}, Localization::Get("PlayAgain")).AddListener([&over] { over.PlayAgain(); });
    B::AddButton(root, "StoreButton", {1140, 880, 260, 100}, Localization::Get("Store")).AddListener([&over] { over.GoToStore(); });
    RewardedOffers::Build(root);

    SceneBasics::Add(scene);
    RunExtensions("Over", scene);
}

void MenuScenes::BuildOutro(Scene& scene) {
    GameObject& root = B::AddCanvas(scene, "OutroCanvas");
    B::AddImage(root, "Background", {0, 0, 1920, 1080}, {0.02f, 0.02f, 0.03f, 1});
    GameObject& phone = B::AddImage(root, "Phone", {610, 60, 700, 960}, {0.12f, 0.12f, 0.14f, 1}).gameObject();
    ChatOutro& outro = root.AddComponent<ChatOutro>();
    auto conversation = [&](const char* name, const char* term) {
        GameObject& o = B::AddText(phone, name, {40, 60, 620, 760}, 36, Localization::Get(term), TextAlign::Left).gameObject();
        o.SetActive(false);
        return &o;
    };
    outro.rizuzi = conversation("RizuziChat", "OutroRizuzi");
    outro.charlie = conversation("CharlieChat", "OutroCharlie");
    outro.goodBoy = conversation("GoodBoyChat", "OutroGoodBoy");
    Button& next = B::AddButton(root, "TapToContinue", {760, 900, 400, 100}, Localization::Get("TapToContinue"));
    next.AddListener([&outro] { outro.LoadMenu(); });
    next.gameObject().SetActive(false);
    outro.tapToContinue = &next.gameObject();

    SceneBasics::Add(scene);
    RunExtensions("Outro", scene);
}

}  // namespace ocels
