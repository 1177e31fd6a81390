#include "game/GameMenus.h"

#include "economy/AdsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "game/AdsInitializer.h"
#include "game/LoadQuitScene.h"
#include "game/LoadScene.h"
#include "game/Quit.h"
#include "game/Restart.h"
#include "menus/MenuContentWindow.h"
#include "menus/MenuScenes.h"
#include "menus/MenuWindows.h"
#include "menus/SceneBasics.h"
#include "menus/ScreenBuilder.h"

namespace ocels {

using B = ScreenBuilder;

void GameMenus::Register() {
    MenuScenes::Extend("Menu", "game", ExtendMenu);
    MenuScenes::Extend("Over", "game", ExtendOver);
    Engine::RegisterScene(kQuitScene, BuildQuit);
}

void GameMenus::ExtendMenu(Scene& scene) {
    GameObject* canvas = scene.Find("MenuCanvas");
    GameObject& root = canvas ? *canvas : B::AddCanvas(scene, "MenuExtrasCanvas");

    // The old advertising facade reports a run-out zone list when the menu comes up.
    AdsManager::Init();
    // Ten coins for a video, under the balance; the notice replaces the button once paid.
    AdsInitializer& ads = scene.CreateObject("AdsInitializer").AddComponent<AdsInitializer>();
    Button& video = B::AddButton(root, kCoinVideoButton, {1500, 110, 390, 80}, Localization::Get("WatchVideo"));
    video.AddListener([&ads] {
        ads.chose(AdsInitializer::kCoins);
        ads.ShowAdvideo();
    });
    GameObject& added = B::AddText(root, kCoinsAdded, {1500, 110, 390, 80}, 36, Localization::Get("CoinsAdded")).gameObject();
    added.SetActive(false);
    ads.buttton = &video.gameObject();
    ads.uicoinaddd = &added;

    // Quit asks first; a yes leaves through a scene that only says goodbye.
    Button& quit = B::AddButton(root, "QuitGameButton", {810, 850, 300, 100}, Localization::Get("Quit"));
    quit.AddListener([] { MenuContentWindow::Instance().ShowQuitConfirmation(); });
    if (GameObject* yes = scene.FindIncludingInactive(MenuWindows::kQuitYes)) {
        LoadScene& leave = yes->AddComponent<LoadScene>();
        leave.sceneName = kQuitScene;
        Button* button = yes->GetComponent<Button>();
        button->RemoveAllListeners();
        button->AddListener([&leave] { leave.Load(); });
    }

    // Shown once to a new player handed over by the consent screen.
    GameObject& welcome = B::AddImage(root, "FirstRunMenu", {460, 300, 1000, 400}, {0, 0, 0, 0.9f}).gameObject();
    B::AddText(welcome, "Text", {0, 60, 1000, 160}, 48, Localization::Get("Welcome"));
    Restart& restart = welcome.AddComponent<Restart>();
    restart.menu = &welcome;
    B::AddButton(welcome, "WelcomeOk", {350, 260, 300, 100}, Localization::Get("OK")).AddListener([&welcome] {
        welcome.SetActive(false);
    });
    welcome.SetActive(false);
    // Asked when the menu is built: the hand-over mark is taken once.
    restart.LoadNextScene();
}

void GameMenus::ExtendOver(Scene& scene) {
    GameObject* canvas = scene.Find("OverCanvas");
    GameObject& root = canvas ? *canvas : B::AddCanvas(scene, "OverExtrasCanvas");
    Button& quit = B::AddButton(root, "QuitGameButton", {1450, 880, 260, 100}, Localization::Get("Quit"));
    LoadQuitScene& leave = quit.gameObject().AddComponent<LoadQuitScene>();
    quit.AddListener([&leave] { leave.Quit(); });
}

void GameMenus::BuildQuit(Scene& scene) {
    GameObject& root = B::AddCanvas(scene, "QuitCanvas");
    B::AddImage(root, "Background", {0, 0, 1920, 1080}, {0, 0, 0, 1});
    B::AddText(root, "Goodbye", {0, 460, 1920, 160}, 90, Localization::Get("Goodbye"));
    SceneBasics::Add(scene);
    root.AddComponent<Quit>();
}

}  // namespace ocels
