#include "game/GameScenes.h"

#include "economy/ProgressBar.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "game/GameKinds.h"
#include "game/GameMenus.h"
#include "game/Newscore.h"
#include "game/Score.h"
#include "game/ScoreDetails.h"
#include "menus/RewardedOffers.h"
#include "menus/SceneBasics.h"
#include "menus/TipsManager.h"
#include "menus/ScreenBuilder.h"
#include "rules/EnumNames.h"
#include "rules/Enumerations.h"

#include <string>

namespace ocels {

namespace {

// The term naming a monster under its picture.
std::string CaptionTerm(Enemy e) {
    switch (e) {
        case Enemy::Dog: return "GoodBoy";
        case Enemy::Sandbox: return "SandboxMode";
        case Enemy::Double: return "DoubleEnemyModeName";
        default: return ToString(e);
    }
}

}  // namespace

void GameScenes::Register() {
    Engine::RegisterScene("Win", BuildWin);
    GameKinds::Register();
    GameMenus::Register();
}

void GameScenes::BuildWin(Scene& scene) {
    using B = ScreenBuilder;
    GameObject& root = B::AddCanvas(scene, "WinCanvas");
    Score& score = root.AddComponent<Score>();
    auto term = [](const std::string& t) { return Localization::Get(t); };

    score.mansionBackground = &B::AddImage(root, "MansionBackground", {0, 0, 1920, 1080}, {0.16f, 0.07f, 0.06f, 1}).gameObject();
    score.hospitalBackground = &B::AddImage(root, "HospitalBackground", {0, 0, 1920, 1080}, {0.05f, 0.14f, 0.15f, 1}).gameObject();
    score.hospitalBackground->SetActive(false);
    B::AddText(root, "Title", {0, 50, 1920, 110}, 76, term("YouWin"));

    // Every picture starts hidden; the results show the one of the monster just played.
    for (Enemy e : Score::kPictures) {
        const std::string name = ToString(e);
        Image& picture = B::AddImage(root, "Picture_" + name, {140, 240, 520, 600}, {0.1f, 0.1f, 0.1f, 0.9f});
        picture.sprite = "monster_" + name;
        B::AddText(picture.gameObject(), "Caption", {0, 530, 520, 60}, 40, term(CaptionTerm(e)));
        picture.gameObject().SetActive(false);
        score.Enemys.push_back(&picture.gameObject());
    }
    // The three full monsters' pictures are the same objects as their entries in the list.
    auto picture = [&](Enemy e) { return score.Enemys[static_cast<size_t>(Score::PictureIndex(e) - 1)]; };
    score.enemyRizuzi = picture(Enemy::Rizuzi);
    score.enemyDog = picture(Enemy::Dog);
    score.enemyCharlie = picture(Enemy::Charlie);

    const glm::vec4 panelColor{0.0f, 0.0f, 0.0f, 0.55f};
    GameObject& normal = B::AddImage(root, "NormalPanel", {760, 240, 1040, 300}, panelColor).gameObject();
    score.normalPanel = &normal;
    score.currentTime = &B::AddText(normal, "CurrentTime", {40, 40, 960, 90}, 54);
    score.bestTimeLabel = &B::AddText(normal, "BestTime", {40, 170, 960, 90}, 44);
    GameObject& endless = B::AddImage(root, "EndlessPanel", {760, 240, 1040, 300}, panelColor).gameObject();
    score.endlessPanel = &endless;
    score.endlessScore = &B::AddText(endless, "EndlessScore", {40, 40, 960, 90}, 54);
    score.endlessBestScore = &B::AddText(endless, "EndlessBestScore", {40, 170, 960, 90}, 44);
    endless.SetActive(false);

    Text& details = B::AddText(root, "Details", {760, 580, 700, 240}, 36, {}, TextAlign::Left);
    details.gameObject().AddComponent<ScoreDetails>().tex =
        &B::AddText(root, "LevelName", {905, 580, 555, 48}, 36, {}, TextAlign::Left);

    // The coins earned, counted up from 0.
    B::AddText(root, "CoinsCaption", {1480, 580, 320, 48}, 34, term("Coins"));
    Text& coins = B::AddText(root, "CoinsCounter", {1480, 640, 320, 90}, 64);
    coins.gameObject().AddComponent<ProgressBar>().progressBarLabel = &coins;
    score.doubleYourScore = &B::AddButton(root, "DoubleYourScore", {1480, 750, 320, 80}, term("DoubleYourScore")).gameObject();
    score.doubleYourScore->SetActive(false);

    // The level's records: this game's time against the best of its level and difficulty,
    // and the skulls taken on the way.
    Newscore& records = root.AddComponent<Newscore>();
    records.exist = &B::AddText(root, "RecordTime", {760, 830, 500, 50}, 34, {}, TextAlign::Left);
    records.best = &B::AddText(root, "RecordBest", {1260, 830, 540, 50}, 34, {}, TextAlign::Left);

    // A tip for the next game, along the bottom.
    root.AddComponent<TipsManager>().tipLabel = &B::AddText(root, "TipLabel", {140, 1015, 1640, 50}, 32);

    B::AddButton(root, "MenuButton", {520, 900, 260, 100}, term("Menu")).AddListener([&score] { score.BackToMenu(); });
    B::AddButton(root, "PlayAgainButton", {830, 900, 260, 100}, term("PlayAgain")).AddListener([&score] { score.PlayAgain(); });
    B::AddButton(root, "StoreButton", {1140, 900, 260, 100}, term("Store")).AddListener([&score] { score.GoToStore(); });
    RewardedOffers::Build(root);

    SceneBasics::Add(scene);
}

}  // namespace ocels
