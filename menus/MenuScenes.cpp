#include "menus/MenuScenes.h"

#include "economy/CoinsManager.h"
#include "economy/StoreManager.h"
#include "economy/newSkull.h"
#include "economy/Newskull2.h"
#include "economy/MenuTotalCoinsLabel.h"
#include "economy/ProgressBar.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "menus/CharacterChoiceWindow.h"
#include "menus/Chat.h"
#include "menus/ChatOutro.h"
#include "menus/ChooseLevelManager.h"
#include "menus/ConsentScene.h"
#include "menus/CustomRizuzi.h"
#include "menus/CustomRizuziWindow.h"
#include "menus/GameOverButtons.h"
#include "menus/LevelChoiceWindow.h"
#include "menus/LoadingScreens.h"
#include "menus/MenuContentWindow.h"
#include "menus/MenuWindows.h"
#include "menus/PlayButton.h"
#include "menus/RewardedOffers.h"
#include "menus/SceneBasics.h"
#include "menus/ScreenBuilder.h"
#include "menus/SetDifficulty.h"
#include "menus/StoreWindow.h"
#include "menus/TipsManager.h"
#include "menus/TypewriterEffect.h"
#include "menus/WakeLock.h"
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

// The phone the story chats are typed on.
GameObject& Phone(GameObject& root) {
    GameObject& phone = B::AddImage(root, "Phone", {610, 60, 700, 960}, {0.12f, 0.12f, 0.14f, 1}).gameObject();
    B::AddImage(phone, "Screen", {30, 40, 640, 800}, {0.05f, 0.06f, 0.08f, 1});
    return phone;
}

// One prepared conversation, hidden until its screen chooses it; it types itself out.
GameObject* Conversation(GameObject& phone, const char* name, const char* term) {
    GameObject& o = B::AddText(phone, name, {50, 60, 600, 760}, 34, Localization::Get(term), TextAlign::Left).gameObject();
    o.AddComponent<TypewriterEffect>();
    o.SetActive(false);
    return &o;
}

// A tap anywhere goes on (a click, Space, or the controller's A, which clicks where the
// pointer is); the hint says so. Hidden until the screen allows it.
GameObject& TapToContinue(GameObject& root, std::function<void()> onTap) {
    Button& tap = B::AddButton(root, "TapToContinue", {0, 0, 1920, 1080}, {});
    tap.color = {0, 0, 0, 0};
    tap.shortcut = "Space";
    tap.AddListener(std::move(onTap));
    B::AddText(tap.gameObject(), "TapHint", {760, 960, 400, 80}, 40, Localization::Get("TapToContinue"));
    tap.gameObject().SetActive(false);
    return tap.gameObject();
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
    ConsentScene::Register();
    LoadingScreens::Register();
    Engine::RegisterScene("Menu", BuildMenu);
    Engine::RegisterScene("Over", BuildOver);
    Engine::RegisterScene("Outro", BuildOutro);
    Engine::RegisterScene(Chat::kScene, BuildChat);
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
    // The windows over the menu, and the one that opens and closes them (it also opens the
    // store when the results or game over asked for it).
    MenuContentWindow& content = MenuWindows::Build(scene, root, store, choice, characterWindow);
    content.openChooseLevel = [&play] { play.ChooseLevel(); };
    play.gameObject().GetComponent<Button>()->AddListener([&content] { content.ShowChooseLevel(); });
    B::AddButton(root, "StoreButton", {480, 560, 300, 110}, Localization::Get("Store")).AddListener([&content] {
        content.ShowStore();
    });
    // The choice is a screen of its own: the menu steps aside so its stage shows.
    B::AddButton(root, "CharacterButton", {1140, 560, 300, 110}, Localization::Get("Character")).AddListener([characterWindow, &root, &content] {
        SetShown(characterWindow, true);
        root.SetActive(false);
        content.isWindowOpen = true;
    });

    // The custom monster's editor, a screen of its own like the character choice.
    CustomRizuzi& custom = CustomRizuziWindow::Build(root, content);
    B::AddButton(root, "CustomRizuziButton", {40, 820, 320, 80}, Localization::Get("CustomRizuziButton")).AddListener([&custom] {
        custom.ShowCustomRizuzi();
    });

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

    root.AddComponent<TipsManager>().tipLabel = &B::AddText(root, "TipLabel", {140, 1010, 1640, 50}, 32);
    B::AddButton(root, "MenuButton", {520, 880, 260, 100}, Localization::Get("Menu")).AddListener([&over] { over.BackToMenu(); });
    B::AddButton(root, "PlayAgainButton", {830, 880, 260, 100}, Localization::Get("PlayAgain")).AddListener([&over] { over.PlayAgain(); });
    B::AddButton(root, "StoreButton", {1140, 880, 260, 100}, Localization::Get("Store")).AddListener([&over] { over.GoToStore(); });
    RewardedOffers::Build(root);

    SceneBasics::Add(scene);
    RunExtensions("Over", scene);
}

void MenuScenes::BuildChat(Scene& scene) {
    GameObject& root = B::AddCanvas(scene, "ChatCanvas");
    B::AddImage(root, "Background", {0, 0, 1920, 1080}, {0.02f, 0.02f, 0.03f, 1});
    GameObject& phone = Phone(root);
    Chat& chat = root.AddComponent<Chat>();
    chat.mansion = Conversation(phone, "MansionChat", "IntroMansion");
    chat.hospital = Conversation(phone, "HospitalChat", "IntroHospital");
    chat.tapToContinue = &TapToContinue(root, [&chat] { chat.Loading(); });
    root.AddComponent<WakeLock>();
    SceneBasics::Add(scene);
    RunExtensions(Chat::kScene, scene);
}

void MenuScenes::BuildOutro(Scene& scene) {
    GameObject& root = B::AddCanvas(scene, "OutroCanvas");
    B::AddImage(root, "Background", {0, 0, 1920, 1080}, {0.02f, 0.02f, 0.03f, 1});
    GameObject& phone = Phone(root);
    ChatOutro& outro = root.AddComponent<ChatOutro>();
    outro.rizuzi = Conversation(phone, "RizuziChat", "OutroRizuzi");
    outro.charlie = Conversation(phone, "CharlieChat", "OutroCharlie");
    outro.goodBoy = Conversation(phone, "GoodBoyChat", "OutroGoodBoy");
    outro.tapToContinue = &TapToContinue(root, [&outro] { outro.LoadMenu(); });
    root.AddComponent<WakeLock>();

    SceneBasics::Add(scene);
    RunExtensions("Outro", scene);
}

}  // namespace ocels
