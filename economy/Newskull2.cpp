#include "economy/Newskull2.h"

#include "economy/SkullRecords.h"
#include "engine/store/SaveFile.h"
#include "rules/GlobalState.h"

namespace ocels {

void Newskull2::Load() {
    if (auto saved = SaveFile::Load<std::vector<int>>(kFile)) skulls = std::move(*saved);
}

void Newskull2::Save() { SaveFile::Save(kFile, skulls); }

void Newskull2::Start() { Load(); }

void Newskull2::Update() { SkullRecords::WriteLines(skulls, U, u2); }

void Newskull2::buywithskull() { SkullRecords::BuyWithSkulls(skulls, kStoreItem); }

void Newskull2::alllevel() { GlobalState::level = Level::oldcity; }

}  // namespace ocels
