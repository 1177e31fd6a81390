#include "game/StoryKinds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "engine/level/LevelKinds.h"
#include "game/FlowHud.h"
#include "game/JournalButton.h"
#include "game/SprintHud.h"
#include "menus/JournalCollectibles.h"
#include "menus/JournalEntryGUI.h"
#include "menus/JournalManager.h"
#include "menus/JournalWindow.h"
#include "menus/ScreenBuilder.h"
#include "menus/TutorialManager.h"

namespace ocels {

namespace {

using B = ScreenBuilder;

// A row named after its entry ("Journal_BOOK", with "Journal_BOOK_Unlocked" and "_Locked").
JournalEntryGUI& Row(GameObject& parent, int index, const JournalData& entry) {
    const float y = 130.0f + static_cast<float>(index % JournalWindow::kRowsPerPage) * 170.0f;
    const std::string name = "Journal_" + entry.name();
    GameObject& row = B::AddImage(parent, name, {40, y, 1320, 155}, {0.16f, 0.13f, 0.1f, 1}).gameObject();
    JournalEntryGUI& gui = row.AddComponent<JournalEntryGUI>();
    gui.icon = &B::AddImage(row, "Icon", {15, 15, 125, 125}, {0.55f, 0.45f, 0.3f, 1});
    GameObject& unlocked = B::AddChild(row, name + "_Unlocked");
    gui.title = &B::AddText(unlocked, "Title", {160, 10, 1140, 50}, 34, {}, TextAlign::Left);
    gui.description = &B::AddText(unlocked, "Description", {160, 60, 1140, 90}, 26, {}, TextAlign::Left);
    GameObject& locked = B::AddChild(row, name + "_Locked");
    B::AddText(locked, "LockedText", {160, 45, 1140, 60}, 34, Localization::Get("JournalLocked"), TextAlign::Left);
    gui.ShowWhenUnlocked = &unlocked;
    gui.ShowWhenLocked = &locked;
    return gui;
}

void BuildJournal(GameObject& g, const LevelObject&) {
    Scene& scene = g.scene();
    JournalManager& manager = g.AddComponent<JournalManager>();
    g.AddComponent<JournalCollectibles>();

    // The window, over the HUD; the game pauses while it shows.
    GameObject& canvas = B::AddCanvas(scene, "JournalCanvas", 20);
    GameObject& panel = B::AddImage(canvas, "JournalPanel", {260, 80, 1400, 920}, {0.08f, 0.06f, 0.05f, 0.97f}).gameObject();
    panel.GetComponent<Image>()->raycastTarget = true;
    B::AddText(panel, "Title", {0, 30, 1400, 80}, 60, Localization::Get("Journal"));
    // On the journal's own object, which is active: the rows are made and the unlocks
    // watched from the level's start, while the window is still shut.
    JournalWindow& window = g.AddComponent<JournalWindow>();
    window.canvas = &canvas;
    window.rowsParent = &panel;
    window.journalEntryTemplate = Row;
    Carousel& pages = B::AddCarousel(panel, "JournalPages", {500, 820, 400, 70}, {});
    window.scrollSnap = &pages;
    B::AddButton(panel, "JournalCloseButton", {1100, 820, 260, 80}, Localization::Get("Close")).AddListener([&manager] {
        manager.CloseJournal();
    });
    canvas.SetActive(false);

    // The HUD's journal button, left of the pause button, with its glow after a find.
    GameObject& hud = B::AddCanvas(scene, "JournalHud", 10);
    Button& open = B::AddButton(hud, "JournalButton", {1560, 30, 210, 90}, Localization::Get("Journal"));
    open.AddListener([&manager] { manager.ShowJournal(); });
    GameObject& glow = B::AddImage(open.gameObject(), "JournalHighlight", {180, -10, 40, 40}, {1.0f, 0.8f, 0.2f, 1}).gameObject();
    glow.SetActive(false);
    window.buttonHighlight = &glow;
    open.gameObject().AddComponent<JournalButton>();
}

// A tip panel across the lower screen, hidden until the manager opens it.
GameObject& Tip(GameObject& hud, const char* name, const char* term) {
    GameObject& tip = B::AddImage(hud, name, {460, 620, 1000, 150}, {0, 0, 0, 0.7f}).gameObject();
    B::AddText(tip, "Text", {30, 20, 940, 110}, 38, Localization::Get(term));
    tip.SetActive(false);
    return tip;
}

void BuildTutorial(GameObject& g, const LevelObject&) {
    Scene& scene = g.scene();
    TutorialManager& tutorial = g.AddComponent<TutorialManager>();
    GameObject& hud = B::AddCanvas(scene, "TutorialHud", 12);
    tutorial.moveControls = &Tip(hud, "MoveControlsTip", "TutorialMove");
    tutorial.ocel = &Tip(hud, "OcelTip", "TutorialOcel");
    tutorial.map = &Tip(hud, "MapTip", "TutorialMap");
    tutorial.journal = &Tip(hud, "JournalTip", "TutorialJournal");
    tutorial.interaction = &Tip(hud, "InteractionTip", "TutorialInteraction");
    // The HUD's buttons are made as the level starts.
    tutorial.lookUpControls = [](TutorialManager& t) {
        Scene& s = t.scene();
        if (GameObject* pause = s.FindIncludingInactive(FlowHud::kPauseButton)) {
            t.pauseButton = pause->GetComponent<Button>();
            t.pauseImage = pause->GetComponentInChildren<Image>(true);
        }
        t.sprintButton = s.FindIncludingInactive(SprintHud::kButton);
    };
}

}  // namespace

void StoryKinds::Register() {
    LevelKinds::Register("Journal", BuildJournal);
    LevelKinds::Register("TutorialManager", BuildTutorial);
}

}  // namespace ocels
