#include "game/GameScenes.h"

#include "economy/ProgressBar.h"
#include "engine/core/Engine.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "game/GameKinds.h"
#include "game/Score.h"
#include "game/ScoreDetails.h"
#include "rules/EnumNames.h"
#include "rules/Enumerations.h"

#include <string>

namespace ocels {

namespace {

// Small builders of widgets in reference-screen units (1920 x 1080), under `parent`.
GameObject& Child(GameObject& parent, std::string name) {
    return parent.scene().CreateObject(std::move(name), &parent.transform);
}

Image& AddImage(GameObject& parent, std::string name, Rect rect, glm::vec4 color) {
    Image& image = Child(parent, std::move(name)).AddComponent<Image>();
    image.rect = rect;
    image.color = color;
    image.raycastTarget = false;
    return image;
}

Text& AddText(GameObject& parent, std::string name, Rect rect, float size, TextAlign align = TextAlign::Center,
              std::string text = {}) {
    Text& t = Child(parent, std::move(name)).AddComponent<Text>();
    t.rect = rect;
    t.fontSize = size;
    t.align = align;
    t.raycastTarget = false;
    t.text = std::move(text);
    return t;
}

Button& AddButton(GameObject& parent, std::string name, Rect rect, std::string label) {
    Button& b = Child(parent, std::move(name)).AddComponent<Button>();
    b.rect = rect;
    b.label = std::move(label);
    b.color = {0.85f, 0.72f, 0.35f, 1.0f};
    return b;
}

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
}

void GameScenes::BuildWin(Scene& scene) {
    GameObject& root = scene.CreateObject("WinCanvas");
    root.AddComponent<Canvas>();
    Score& score = root.AddComponent<Score>();

    score.mansionBackground = &AddImage(root, "MansionBackground", {0, 0, 1920, 1080}, {0.16f, 0.07f, 0.06f, 1}).gameObject();
    score.hospitalBackground = &AddImage(root, "HospitalBackground", {0, 0, 1920, 1080}, {0.05f, 0.14f, 0.15f, 1}).gameObject();
    score.hospitalBackground->SetActive(false);
    AddText(root, "Title", {0, 50, 1920, 110}, 76, TextAlign::Center, Localization::Get("YouWin"));

    // Every picture starts hidden; the results show the one of the monster just played.
    for (Enemy e : Score::kPictures) {
        const std::string name = ToString(e);
        Image& picture = AddImage(root, "Picture_" + name, {140, 240, 520, 600}, {0.1f, 0.1f, 0.1f, 0.9f});
        picture.sprite = "monster_" + name;
        AddText(picture.gameObject(), "Caption", {0, 530, 520, 60}, 40, TextAlign::Center, Localization::Get(CaptionTerm(e)));
        picture.gameObject().SetActive(false);
        score.Enemys.push_back(&picture.gameObject());
    }
    // The three full monsters' pictures are the same objects as their entries in the list.
    auto picture = [&](Enemy e) { return score.Enemys[static_cast<size_t>(Score::PictureIndex(e) - 1)]; };
    score.enemyRizuzi = picture(Enemy::Rizuzi);
    score.enemyDog = picture(Enemy::Dog);
    score.enemyCharlie = picture(Enemy::Charlie);

    const glm::vec4 panelColor{0.0f, 0.0f, 0.0f, 0.55f};
    GameObject& normal = AddImage(root, "NormalPanel", {760, 240, 1040, 300}, panelColor).gameObject();
    score.normalPanel = &normal;
    score.currentTime = &AddText(normal, "CurrentTime", {40, 40, 960, 90}, 54);
    score.bestTimeLabel = &AddText(normal, "BestTime", {40, 170, 960, 90}, 44);
    GameObject& endless = AddImage(root, "EndlessPanel", {760, 240, 1040, 300}, panelColor).gameObject();
    score.endlessPanel = &endless;
    score.endlessScore = &AddText(endless, "EndlessScore", {40, 40, 960, 90}, 54);
    score.endlessBestScore = &AddText(endless, "EndlessBestScore", {40, 170, 960, 90}, 44);
    endless.SetActive(false);

    Text& details = AddText(root, "Details", {760, 580, 700, 240}, 36, TextAlign::Left);
    ScoreDetails& summary = details.gameObject().AddComponent<ScoreDetails>();
    summary.tex = &AddText(root, "LevelName", {960, 580, 500, 48}, 36, TextAlign::Left);

    // The coins earned, counted up from 0.
    AddText(root, "CoinsCaption", {1480, 580, 320, 48}, 34, TextAlign::Center, Localization::Get("Coins"));
    ProgressBar& bar = AddText(root, "CoinsCounter", {1480, 640, 320, 90}, 64).gameObject().AddComponent<ProgressBar>();
    bar.progressBarLabel = bar.gameObject().GetComponent<Text>();
    score.doubleYourScore = &AddButton(root, "DoubleYourScore", {1480, 750, 320, 80}, Localization::Get("DoubleYourScore")).gameObject();
    score.doubleYourScore->SetActive(false);

    AddButton(root, "MenuButton", {520, 900, 260, 100}, Localization::Get("Menu")).AddListener([&score] { score.BackToMenu(); });
    AddButton(root, "PlayAgainButton", {830, 900, 260, 100}, Localization::Get("PlayAgain")).AddListener([&score] { score.PlayAgain(); });
    AddButton(root, "StoreButton", {1140, 900, 260, 100}, Localization::Get("Store")).AddListener([&score] { score.GoToStore(); });
}

}  // namespace ocels
