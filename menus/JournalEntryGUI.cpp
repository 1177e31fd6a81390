#include "menus/JournalEntryGUI.h"

#include "engine/core/Widgets.h"
#include "menus/JournalData.h"
#include "menus/ScreenBuilder.h"

namespace ocels {

void JournalEntryGUI::Fill(const JournalData& data) {
    journalData = &data;
    if (title) title->text = data.GetShortText();
    if (description) description->text = data.GetLongText();
    if (icon) icon->sprite = data.GetImage();
    ShowUnlocked(data.IsUnlocked());
}

void JournalEntryGUI::ShowUnlocked(bool unlocked) {
    SetShown(ShowWhenUnlocked, unlocked);
    SetShown(ShowWhenLocked, !unlocked);
}

}  // namespace ocels
