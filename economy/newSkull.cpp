#include "economy/newSkull.h"

#include "economy/SkullRecords.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SaveFile.h"

namespace ocels {

void newSkull::Load() {
    if (auto saved = SaveFile::Load<std::vector<int>>(kFile)) skulls2 = std::move(*saved);
}

void newSkull::Save() { SaveFile::Save(kFile, skulls2); }

void newSkull::Start() {
    // The records load whether or not the first-run flag is there: a lost preference must
    // not leave the list empty in memory, to be saved over the file at the next win.
    Load();
    if (!PlayerPrefs::HasKey("firstTime")) {
        if (firstRunMenu) firstRunMenu->SetActive(true);
        PlayerPrefs::SetInt("firstTime", 0);
    }
}

void newSkull::Update() { SkullRecords::WriteLines(skulls2, U, u2); }

void newSkull::buywithskull() { SkullRecords::BuyWithSkulls(skulls2, kStoreItem); }

}  // namespace ocels
