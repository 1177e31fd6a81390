/*
 * Builds the rows once on waking and afterwards changes just their visibility and locked look.
 * Page turns arrive through the carousel's change listener, unlocks through a message carrying the
 * entry's name, which journalEntries maps to its row. Opening and closing the window also sets and
 * clears the pause.
 */
#include "menus/JournalWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Widgets.h"
#include "menus/GamePause.h"
#include "menus/JournalData.h"
#include "menus/JournalEnemy.h"
#include "menus/JournalEntryGUI.h"
#include "menus/JournalLevel.h"
#include "menus/ScreenBuilder.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

std::vector<const JournalData*> JournalWindow::EntriesFor(Level level, Enemy enemy) {
    std::vector<const JournalData*> out;
    if (const JournalLevel* l = JournalLevel::For(level)) {
        out.insert(out.end(), l->items.begin(), l->items.end());
        out.insert(out.end(), l->notes.begin(), l->notes.end());
    }
    if (const JournalEnemy* e = JournalEnemy::For(enemy)) out.insert(out.end(), e->dialogues.begin(), e->dialogues.end());
    return out;
}

void JournalWindow::Awake() {
    // Without a rows parent the rows go straight under the canvas.
    GameObject* parent = rowsParent ? rowsParent : canvas;
    if (parent && journalEntryTemplate) {
        for (const JournalData* entry : EntriesFor(GlobalState::level, GlobalState::enemy)) {
            JournalEntryGUI& row = journalEntryTemplate(*parent, static_cast<int>(rows.size()), *entry);
            row.Fill(*entry);
            journalEntries[entry->name()] = &row;
            rows.push_back(&row);
        }
    }
    if (scrollSnap) {
        // Rounds up: the Mansion's 24 entries give (24 + 3) / 4 = 6 pages, and a 25th would give
        // 7. With no rows there is still one page, "1 / 1".
        const int pages = std::max<int>(1, (static_cast<int>(rows.size()) + kRowsPerPage - 1) / kRowsPerPage);
        scrollSnap->items.clear();
        for (int i = 1; i <= pages; ++i) scrollSnap->items.push_back(std::to_string(i) + " / " + std::to_string(pages));
        scrollSnap->onItemChanged.push_back([this](int page) { ShowPage(page); });
    }
    ShowPage(0);
    Observe<std::string>(Messages::JOURNAL_ENTRY_UNLOCKED, [this](const std::string& entry) { OnUnlocked(entry); });
}

void JournalWindow::ShowPage(int page) {
    // Integer division gives the page: rows 0 to 3 are on page 0, row 5 on page 1.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->gameObject().SetActive(static_cast<int>(i) / kRowsPerPage == page);
}

void JournalWindow::OnUnlocked(const std::string& entry) {
    // Without this, the first of two quick unlocks would switch the glow off before the second had
    // its full three seconds.
    if (highlight_) StopCoroutine(highlight_);
    highlight_ = StartCoroutine(Highlight());
    auto it = journalEntries.find(entry);
    // An entry this window does not list still lights the button, but turns no page.
    if (it == journalEntries.end()) return;
    it->second->ShowUnlocked(true);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == it->second) lastUnlockedItem = static_cast<int>(i);
    const int page = lastUnlockedItem / kRowsPerPage;
    if (scrollSnap) scrollSnap->SetIndex(page);
    else ShowPage(page);
}

Task JournalWindow::Highlight() {
    SetShown(buttonHighlight, true);
    co_await Wait(kHighlightSeconds);
    SetShown(buttonHighlight, false);
}

void JournalWindow::Show() {
    if (GamePause::IsPaused()) return;
    SetShown(canvas, true);
    GamePause::SetPausedWithoutMenu(true);
    isOpen = true;
}

void JournalWindow::Close() {
    SetShown(canvas, false);
    GamePause::SetPausedWithoutMenu(false);
    isOpen = false;
}

}  // namespace ocels
