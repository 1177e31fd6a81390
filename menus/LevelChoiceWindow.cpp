/*
 * Assembles the whole window in one pass: canvas and panel, then four carousel rows, then the
 * buttons. ChoiceRow makes a row and fills its LevelScrollInit with cell data in item order, so a
 * carousel index stands for the same entry in the labels and in the cells. Build stores the
 * widgets in the manager and connects carousel changes and clicks to it, except for Back, which
 * goes to PlayButton. The listeners keep references to the manager and the PlayButton, so both
 * must outlive the widgets.
 */
#include "menus/LevelChoiceWindow.h"

#include "economy/StoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "menus/ChooseLevelManager.h"
#include "menus/LevelScrollInit.h"
#include "menus/PlayButton.h"
#include "menus/ScreenBuilder.h"

#include <array>
#include <functional>
#include <string_view>

namespace ocels {

namespace {

using B = ScreenBuilder;

// What the level carousel shows for each entry, in carousel order.
constexpr std::array<std::string_view, 16> kLevelNames{
    "Mansion", "Hospital", "Hospital v2", "Forest", "Factory", "School", "Garage", "Monster Hospital",
    "Monster Castle", "Deserted Forest", "Old Village", "Skulls Village", "The New Hospital", "Military District",
    "Old City", "School (soon)",
};

glm::vec4 PictureColour(ContentType type, int i) {
    const float t = static_cast<float>((i * 53) % 100) / 100.0f;
    switch (type) {
        case ContentType::Level: return {0.25f + 0.4f * t, 0.3f, 0.35f - 0.2f * t, 1};
        case ContentType::Enemy: return {0.55f, 0.12f + 0.3f * t, 0.15f, 1};
        default: return {0.3f, 0.3f, 0.45f + 0.3f * t, 1};
    }
}

// A labelled row: a caption, the carousel, and beside it the cell with its picture and padlock.
Carousel& ChoiceRow(GameObject& window, const char* name, const char* caption, float y, ContentType type,
                    const std::function<std::string_view(int)>& entryName, std::vector<std::string> items) {
    B::AddText(window, std::string(name) + "Caption", {40, y, 300, 100}, 44, Localization::Get(caption), TextAlign::Left);
    Carousel& carousel = B::AddCarousel(window, name, {520, y + 10, 700, 80}, std::move(items));
    auto& init = carousel.gameObject().AddComponent<LevelScrollInit>();
    init.scrollView = &carousel;
    // Counts the carousel's own items, as the items argument was moved into it above. entryName
    // must answer for each of these indexes.
    for (int i = 0; i < static_cast<int>(carousel.items.size()); ++i) {
        LevelCellData d;
        d.elemId = i;
        d.elemName = std::string(entryName(i));
        d.contentType = type;
        d.color = PictureColour(type, i);
        init.sprites.push_back(std::move(d));
    }
    GameObject& cellObject = B::AddChild(window, std::string(name) + "Cell");
    LevelScrollViewCell& cell = cellObject.AddComponent<LevelScrollViewCell>();
    cell.image = &B::AddImage(cellObject, "Picture", {350, y, 150, 100}, glm::vec4(1.0f));
    GameObject& padlock = B::AddImage(cell.image->gameObject(), "Padlock", {50, 20, 50, 60}, {0.85f, 0.75f, 0.3f, 1}).gameObject();
    B::AddText(padlock, "Lock", {0, 0, 50, 60}, 36, "#");
    cell.padlock = &padlock;
    // Hidden before the first filling, which may show it again. A difficulty cell's filling
    // returns before it touches the padlock, so there this line is what keeps it hidden.
    padlock.SetActive(false);  // the cell shows it for an entry that cannot be played
    // A level's label is for the coming-soon text; monster and mode names are already the
    // carousel's items, so those cells go without one.
    if (type == ContentType::Level) cell.label = &B::AddText(cellObject, "Label", {520, y + 88, 700, 40}, 30);
    init.cell = &cell;
    // Fills the cell now, so that it holds the first entry before LevelScrollInit's first Update.
    if (!init.sprites.empty()) cell.UpdateContent(init.sprites.front());
    return carousel;
}

}  // namespace

ChooseLevelManager& LevelChoiceWindow::Build(GameObject& root, StoreManager& store, PlayButton& play) {
    ChooseLevelManager& choice = root.AddComponent<ChooseLevelManager>();
    choice.store = &store.gameObject();
    // A canvas of its own, drawn over the menu's buttons.
    GameObject& canvas = B::AddCanvas(root.scene(), "ChooseLevelWindow", 2);
    // Covers the full 1920 by 1080 area and takes the clicks that miss the panel, so they do not
    // reach the menu below.
    B::AddImage(canvas, "ChooseLevelShade", {0, 0, 1920, 1080}, {0, 0, 0, 0.5f}).raycastTarget = true;
    GameObject& window = B::AddImage(canvas, "ChooseLevelPanel", {300, 150, 1320, 860}, {0.02f, 0.02f, 0.03f, 1}).gameObject();
    choice.chooseLevelWindow = &canvas;

    std::vector<std::string> levels, monsters, modes, difficulties;
    // These must stay in the order of GetLevelByID, which supplies the names behind the same
    // indexes.
    for (auto n : kLevelNames) levels.emplace_back(n);
    // An empty name marks the end of the table. An entry without a label still adds an empty item,
    // so later indexes do not shift.
    for (int i = 0; !ChooseLevelManager::GetEnemyById(i).empty(); ++i)
        monsters.push_back(LevelScrollViewCell::LabelOf(ContentType::Enemy, ChooseLevelManager::GetEnemyById(i)));
    for (int i = 0; !ChooseLevelManager::GetModeByID(i).empty(); ++i)
        modes.push_back(LevelScrollViewCell::LabelOf(ContentType::Mode, ChooseLevelManager::GetModeByID(i)));
    for (const char* term : {"DifficultyCasual", "DifficultyEasy", "DifficultyNormal", "DifficultyHard", "DifficultyNightmare"})
        difficulties.push_back(Localization::Get(term));

    choice.levelScroll = &ChoiceRow(window, "LevelCarousel", "Level", 30, ContentType::Level,
                                    ChooseLevelManager::GetLevelByID, std::move(levels));
    choice.enemyScroll = &ChoiceRow(window, "MonsterCarousel", "Monster", 170, ContentType::Enemy,
                                    ChooseLevelManager::GetEnemyById, std::move(monsters));
    choice.modeScroll = &ChoiceRow(window, "ModeCarousel", "Mode", 310, ContentType::Mode,
                                   ChooseLevelManager::GetModeByID, std::move(modes));
    GameObject& difficultyRow = B::AddChild(window, "DifficultySelect");
    choice.difficultySelect = &difficultyRow;
    choice.difficultyScroll = &ChoiceRow(difficultyRow, "DifficultyCarousel", "DifficultyLevel", 450,
                                         ContentType::Difficulty, [](int) { return std::string_view(); },
                                         std::move(difficulties));
    // Index 2 is DifficultyNormal. The listeners are added afterwards, so this call does not reach
    // SetDifficulty.
    choice.difficultyScroll->SetIndex(2);
    choice.levelScroll->onItemChanged.push_back([&choice](int i) { choice.SetLevel(i); });
    choice.enemyScroll->onItemChanged.push_back([&choice](int i) { choice.SetEnemy(i); });
    choice.modeScroll->onItemChanged.push_back([&choice](int i) { choice.SetMode(i); });
    choice.difficultyScroll->onItemChanged.push_back([&choice](int i) { choice.SetDifficulty(i); });

    // The frame around Play turns grey while the selection cannot be played.
    Image& frame = B::AddImage(window, "StartButtonBackground", {500, 640, 320, 120}, glm::vec4(1.0f));
    // Inset by 10 on each side of the 320 by 120 frame, which leaves the frame visible as a
    // border.
    Button& start = B::AddButton(frame.gameObject(), "StartButton", {10, 10, 300, 100}, Localization::Get("Play"));
    start.AddListener([&choice] { choice.Play(); });
    choice.playButton = &start;
    choice.playButtonBackground = &frame;

    play.chooseLevelPanel = &canvas;
    B::AddButton(window, "CancelButton", {120, 650, 300, 100}, Localization::Get("Back")).AddListener([&play] {
        play.Cancel();
    });
    B::AddButton(window, "LevelStoreButton", {900, 650, 300, 100}, Localization::Get("Store")).AddListener([&choice] {
        choice.OpenStore();
    });
    canvas.SetActive(false);
    return choice;
}

}  // namespace ocels
