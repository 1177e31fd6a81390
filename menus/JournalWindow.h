#pragma once
// The journal window of a level: a row for each entry of the level's and the monster's
// lists, unlocked ones in full and locked ones as locked, four rows to a page. An entry
// unlocked during the game lights up the journal button and turns the window to its page.
#include "rules/CustomSingleton.h"
#include "rules/Enumerations.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ocels {

class Carousel;
class GameObject;
class JournalData;
class JournalEntryGUI;

class JournalWindow : public CustomSingleton<JournalWindow> {
    OCELS_COMPONENT(JournalWindow)
public:
    static constexpr int kRowsPerPage = 4;
    static constexpr float kHighlightSeconds = 3.0f;

    // Set in the scene.
    GameObject* canvas = nullptr;
    GameObject* buttonHighlight = nullptr;  // the journal button's glow after an unlock
    Carousel* scrollSnap = nullptr;         // one item per page
    GameObject* rowsParent = nullptr;
    // Makes the empty row of `entry` under the given parent, at position `index` (the
    // scene's row template).
    std::function<JournalEntryGUI&(GameObject& parent, int index, const JournalData& entry)> journalEntryTemplate;

    bool isOpen = false;
    int lastUnlockedItem = -1;
    std::map<std::string, JournalEntryGUI*> journalEntries;
    std::vector<JournalEntryGUI*> rows;

    // The entries this game's window lists, in order: the level's, then the monster's.
    static std::vector<const JournalData*> EntriesFor(Level level, Enemy enemy);

    bool IsOpen() const { return isOpen; }
    // Opens the window and pauses the game without the pause menu; nothing while paused.
    void Show();
    void Close();
    // Shows the rows of page `page` only.
    void ShowPage(int page);

protected:
    void Awake() override;

private:
    void OnUnlocked(const std::string& entry);
    Task Highlight();
    TaskHandle highlight_;
};

}  // namespace ocels
