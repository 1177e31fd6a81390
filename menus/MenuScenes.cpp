#include "menus/MenuScenes.h"

#include "economy/CoinsManager.h"
#include "economy/MenuTotalCoinsLabel.h"
#include "economy/ProgressBar.h"
#include "engine/core/Engine.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "menus/ChatOutro.h"
#include "menus/ChooseLevelManager.h"
#include "menus/GameOverButtons.h"
#include "menus/LoadingScreens.h"
#include "menus/PlayButton.h"
#include "menus/RewardedOffers.h"
#include "menus/SceneBasics.h"
#include "menus/ScreenBuilder.h"
#include "menus/SetDifficulty.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace ocels {

namespace {

using B = ScreenBuilder;

// What a monster entry of the carousel reads: a localised term for the house monsters,
// the monster's own name for the rest.
std::string MonsterLabel(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> terms{{
        {"RIZUZI", "Rizuzi"}, {"charlie", "Charlie"}, {"dog", "GoodBoy"}, {"CUSTOM_RIZUZI", "RizuziYourself"},
        {"SANDBOX", "SandboxMode"}, {"doubleenemy", "DoubleEnemyModeName"},
    }};
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> fixed{{
        {"Witch", "Witch"}, {"sceleton", "Werewolf"}, {"Sorcerer", "Sorcerer"}, {"GhostW", "Ghost"},
        {"Scarecrow", "Scarecrow"}, {"Scorpion", "Scorpion"}, {"Rat", "Rat"}, {"Demon", "Demon"},
        {"Freak", "Freak"}, {"Ocel", "Ocel"}, {"lady", "Banshee"}, {"Doctor", "Blood Doctor"},
    }};
    for (auto& [entry, term] : terms)
        if (entry == name) return Localization::Get(term);
    for (auto& [entry, text] : fixed)
        if (entry == name) return std::string(text);
    return std::string(name);
}

// A labelled carousel row of the level-choice window.
Carousel& ChoiceRow(GameObject& window, const char* name, const char* caption, float y, std::vector<std::string> items) {
    B::AddText(window, std::string(name) + "Caption", {60, y, 400, 80}, 44, Localization::Get(caption), TextAlign::Left);
    return B::AddCarousel(window, name, {480, y, 700, 80}, std::move(items));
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

    ChooseLevelManager& choice = root.AddComponent<ChooseLevelManager>();
    GameObject& window = B::AddImage(root, "ChooseLevelWindow", {360, 260, 1200, 700}, {0, 0, 0, 0.85f}).gameObject();
    choice.chooseLevelWindow = &window;
    // This first menu plays the Mansion only; the level carousel comes with the full level choice.
    B::AddText(window, "LevelCaption", {60, 40, 400, 80}, 44, Localization::Get("Level"), TextAlign::Left);
    B::AddText(window, "LevelName", {480, 40, 700, 80}, 48, "Mansion");

    std::vector<std::string> monsters, modes;
    for (int i = 0; !ChooseLevelManager::GetEnemyById(i).empty(); ++i)
        monsters.push_back(MonsterLabel(ChooseLevelManager::GetEnemyById(i)));
    for (const char* term : {"Standard", "Endless", "trickOrTreat", "PixelMode"}) modes.push_back(Localization::Get(term));
    std::vector<std::string> difficulties;
    for (const char* term : {"DifficultyCasual", "DifficultyEasy", "DifficultyNormal", "DifficultyHard", "DifficultyNightmare"})
        difficulties.push_back(Localization::Get(term));

    choice.enemyScroll = &ChoiceRow(window, "MonsterCarousel", "Monster", 160, std::move(monsters));
    choice.modeScroll = &ChoiceRow(window, "ModeCarousel", "Mode", 280, std::move(modes));
    GameObject& difficultyRow = B::AddChild(window, "DifficultySelect");
    choice.difficultySelect = &difficultyRow;
    choice.difficultyScroll = &ChoiceRow(difficultyRow, "DifficultyCarousel", "DifficultyLevel", 400, std::move(difficulties));
    choice.difficultyScroll->SetIndex(2);
    choice.enemyScroll->onItemChanged.push_back([&choice](int i) { choice.SetEnemy(i); });
    choice.modeScroll->onItemChanged.push_back([&choice](int i) { choice.SetMode(i); });
    choice.difficultyScroll->onItemChanged.push_back([&choice](int i) { choice.SetDifficulty(i); });

    // The frame around Play turns grey while the selection cannot be played.
    Image& frame = B::AddImage(window, "StartButtonBackground", {690, 550, 320, 120}, glm::vec4(1.0f));
    Button& start = B::AddButton(frame.gameObject(), "StartButton", {10, 10, 300, 100}, Localization::Get("Play"));
    start.AddListener([&choice] { choice.Play(); });
    choice.playButton = &start;
    choice.playButtonBackground = &frame;
    window.SetActive(false);

    PlayButton& play = B::AddButton(root, "PlayButton", {810, 600, 300, 110}, Localization::Get("Play")).gameObject().AddComponent<PlayButton>();
    play.chooseLevelPanel = &window;
    play.gameObject().GetComponent<Button>()->AddListener([&play] { play.ChooseLevel(); });
    B::AddButton(window, "CancelButton", {200, 560, 300, 100}, Localization::Get("Back")).AddListener([&play] { play.Cancel(); });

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
