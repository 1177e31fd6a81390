#include "menus/LoadingScreens.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "menus/LoadMenu.h"
#include "menus/LoadingScene.h"
#include "menus/PostGameAd.h"
#include "menus/SceneBasics.h"
#include "menus/ScreenBuilder.h"
#include "rules/LaunchValues.h"

#include <map>

namespace ocels {

namespace {

using B = ScreenBuilder;

std::map<Level, LoadingScreens::ContentLoader>& loaders() {
    static std::map<Level, LoadingScreens::ContentLoader> l;
    return l;
}

constexpr glm::vec4 kBarBack{0.1f, 0.1f, 0.1f, 0.8f};
constexpr glm::vec4 kBar{0.85f, 0.72f, 0.35f, 1.0f};

// A full-screen picture, hidden unless the selection shows it.
GameObject* Picture(GameObject& root, std::string name, glm::vec4 color, bool shown = false) {
    GameObject& o = B::AddImage(root, std::move(name), {0, 0, 1920, 1080}, color).gameObject();
    o.SetActive(shown);
    return &o;
}

}  // namespace

void LoadingScreens::SetContentLoader(Level level, ContentLoader builder) {
    if (builder) loaders()[level] = std::move(builder);
    else loaders().erase(level);
}

void LoadingScreens::Register() {
    Engine::RegisterScene("PostGameAd", BuildPostGameAd);
    Engine::RegisterScene("Loading", BuildLoading);
    Engine::RegisterScene("MenuLoader", BuildMenuLoader);
}

void LoadingScreens::BuildPostGameAd(Scene& scene) {
    GameObject& root = B::AddCanvas(scene, "PostGameAdCanvas");
    PostGameAd& screen = root.AddComponent<PostGameAd>();
    // The standard picture; the selection's own replaces or covers it.
    screen.sa_ = Picture(root, "Standard", {0.08f, 0.06f, 0.07f, 1}, true);
    screen.an = Picture(root, "Halloween", {0.35f, 0.15f, 0.02f, 1});
    screen.endless = Picture(root, "Endless", {0.1f, 0.05f, 0.2f, 1});
    screen.sandbox = Picture(root, "Sandbox", {0.15f, 0.2f, 0.12f, 1});
    screen.hospital = Picture(root, "HospitalPicture", {0.05f, 0.14f, 0.15f, 1});
    screen.hospital1 = Picture(root, "Hospital1Picture", {0.05f, 0.14f, 0.15f, 1});
    screen.hospital2 = Picture(root, "Hospital2Picture", {0.06f, 0.12f, 0.18f, 1});
    screen.mansion = Picture(root, "MansionPicture", {0.16f, 0.07f, 0.06f, 1});
    screen.forest = Picture(root, "ForestPicture", {0.04f, 0.12f, 0.05f, 1});
    screen.snow = Picture(root, "SnowPicture", {0.7f, 0.75f, 0.8f, 1});
    screen.school = Picture(root, "SchoolPicture", {0.2f, 0.16f, 0.08f, 1});
    screen.garg = Picture(root, "GaragePicture", {0.12f, 0.12f, 0.12f, 1});
    const char* newLevels[] = {"MonsterHospital", "MonsterCastle", "DesertedForest", "OldVillage", "SkullsVillage",
                               "TheNewHospital", "MilitaryDistrict", "oldcity", "Prison"};
    for (size_t i = 0; i < screen.newlevels.size(); ++i)
        screen.newlevels[i] = Picture(root, std::string(newLevels[i]) + "Picture", {0.1f, 0.08f, 0.1f, 1});

    screen.TEC = &B::AddText(root, "Objective", {0, 120, 1920, 120}, 72);
    GameObject& panel = B::AddChild(root, "LoadingPanel");
    screen.loadingPanel = &panel;
    B::AddImage(panel, "BarBack", {360, 820, 1200, 40}, kBarBack);
    screen.image = &B::AddBar(panel, "LoadBar", {360, 820, 1200, 40}, kBar);
    B::AddImage(panel, "StagedBarBack", {360, 880, 1200, 16}, kBarBack);
    screen.image2 = &B::AddBar(panel, "StagedBar", {360, 880, 1200, 16}, {0.6f, 0.6f, 0.6f, 1});
    screen.pleaseWait = &B::AddText(panel, "PleaseWait", {360, 920, 1200, 60}, 40);

    Button& next = B::AddButton(root, "ContinueButton", {810, 960, 300, 90}, Localization::Get("Play"));
    next.AddListener([&screen] { screen.AdClosedContinue(); });
    screen.continueButton = &next.gameObject();

    GameObject& missing = B::AddImage(root, "NoScenePanel", {360, 700, 1200, 320}, {0, 0, 0, 0.8f}).gameObject();
    screen.noSceneText = &B::AddText(missing, "NoSceneText", {40, 30, 1120, 120}, 44);
    B::AddButton(missing, "BackToMenuButton", {450, 190, 300, 90}, Localization::Get("Back"))
        .AddListener([&screen] { screen.BackToMenu(); });
    missing.SetActive(false);
    screen.noScenePanel = &missing;

    GameObject& ads = B::AddImage(root, "HouseAds", {260, 140, 1400, 800}, {0, 0, 0, 0.9f}).gameObject();
    B::AddButton(ads, "CloseHouseAd", {1300, 20, 80, 80}, "X").AddListener([&screen] { screen.CloseHouseAd(); });
    ads.SetActive(false);
    screen.houseAds = &ads;

    // Content-loaders, switched on the first time their level is entered in a run.
    GameObject& loaderRoot = B::AddChild(root, "ContentLoaders");
    for (const auto& entry : PostGameAd::Entries()) {
        auto it = loaders().find(entry.level);
        if (it == loaders().end()) continue;
        GameObject& loader = B::AddChild(loaderRoot, std::string(entry.scene) + "Loader");
        loader.SetActive(false);
        it->second(loader);
        screen.alllevels[static_cast<size_t>(entry.k)] = &loader;
    }
    SceneBasics::Add(scene);
}

void LoadingScreens::BuildLoading(Scene& scene) {
    GameObject& root = B::AddCanvas(scene, "LoadingCanvas");
    B::AddImage(root, "Background", {0, 0, 1920, 1080}, {0.08f, 0.06f, 0.07f, 1});
    LoadingScene& screen = root.AddComponent<LoadingScene>();

    GameObject& panel = B::AddImage(root, "ObjectivesPanel", {360, 140, 1200, 560}, {0, 0, 0, 0.6f}).gameObject();
    screen.objectivesPanel = &panel;
    screen.objectivesMoneyBags = &B::AddText(panel, "ObjectiveMoneyBags", {0, 30, 1200, 80}, 56);
    // One hint per kind of game; the objective line above says how many bags.
    struct Group {
        const char* name;
        GameObject** field;
        const char* term;
    } groups[] = {
        {"ObjectivesStandard", &screen.objectivesGroupStandard, "FindTheExitAndEscape"},
        {"ObjectivesEndless", &screen.objectivesGroupEndless, "Endless"},
        {"ObjectivesHalloween", &screen.objectivesGroupHalloween, "Halloween"},
        {"ObjectivesHospital", &screen.objectivesGroupHospital, "FindTheExitAndEscape"},
        {"ObjectivesDog", &screen.objectivesGroupDog, "GoodBoy"},
        {"ObjectivesSandbox", &screen.objectivesGroupSandbox, "SandboxMode"},
    };
    for (const auto& g : groups) {
        GameObject& group = B::AddChild(panel, g.name);
        B::AddText(group, "Hint", {40, 200, 1120, 200}, 44, Localization::Get(g.term));
        *g.field = &group;
    }

    B::AddImage(root, "BarBack", {360, 820, 1200, 40}, kBarBack);
    screen.image = &B::AddBar(root, "LoadBar", {360, 820, 1200, 40}, kBar);
    screen.pleaseWait = &B::AddText(root, "PleaseWait", {360, 880, 1200, 60}, 40);
    Button& next = B::AddButton(root, "ContinueButton", {810, 960, 300, 90}, Localization::Get("Play"));
    next.AddListener([&screen] { screen.ClickToContinue(); });
    next.gameObject().SetActive(false);
    screen.continueButton = &next.gameObject();
    SceneBasics::Add(scene);
}

void LoadingScreens::BuildMenuLoader(Scene& scene) {
    GameObject& root = B::AddCanvas(scene, "MenuLoaderCanvas");
    B::AddImage(root, "Background", {0, 0, 1920, 1080}, {0.05f, 0.04f, 0.05f, 1});
    B::AddText(root, "Title", {0, 300, 1920, 160}, 120, Localization::Get("GameTitle"));
    LoadMenu& loader = root.AddComponent<LoadMenu>();
    B::AddImage(root, "BarBack", {360, 820, 1200, 40}, kBarBack);
    loader.image = &B::AddBar(root, "LoadBar", {360, 820, 1200, 40}, kBar);
    loader.label = &B::AddText(root, "Percent", {360, 880, 1200, 60}, 40);
    // The program's first scene: what a launch reads once, before any game.
    scene.CreateObject("LaunchValues").AddComponent<LaunchValues>();
    SceneBasics::Add(scene);
}

}  // namespace ocels
