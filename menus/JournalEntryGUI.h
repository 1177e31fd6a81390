#pragma once
// One row of the journal window: the entry's title, text and picture, with the look of a
// locked entry or of an unlocked one.
#include "engine/core/Component.h"

namespace ocels {

class Image;
class JournalData;
class Text;

class JournalEntryGUI : public Component {
    OCELS_COMPONENT(JournalEntryGUI)
public:
    // Set in the scene.
    Text* title = nullptr;
    Text* description = nullptr;
    Image* icon = nullptr;
    GameObject* ShowWhenLocked = nullptr;
    GameObject* ShowWhenUnlocked = nullptr;
    const JournalData* journalData = nullptr;

    // Fills the row from `data` in its stored state.
    void Fill(const JournalData& data);
    void ShowUnlocked(bool unlocked);
};

}  // namespace ocels
