#include "game/AllLevel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "engine/store/SaveFile.h"
#include "game/Newscore.h"
#include "game/PauseManager.h"
#include "rules/GlobalState.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace ocels {

namespace {
std::string TwoDigits(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}
}  // namespace

std::string AllLevel::SlotOf(int level) {
    static constexpr std::array<std::pair<Level, int>, 15> slots{{
        {Level::Mansion, 1}, {Level::HOSPITALv2, 2}, {Level::FOREST, 3}, {Level::Factory, 4}, {Level::Schoolv2, 5},
        {Level::Hospital, 6}, {Level::garge, 7}, {Level::MonsterHospital, 8}, {Level::DesertedForest, 9},
        {Level::MonsterCastle, 10}, {Level::OldVillage, 11}, {Level::oldcity, 12}, {Level::MilitaryDistrict, 13},
        {Level::TheNewHospital, 14}, {Level::SkullsVillage, 15},
    }};
    for (auto [l, slot] : slots)
        if (static_cast<int>(l) == level) return std::to_string(slot);
    return {};
}

void AllLevel::Start() {
    if (auto saved = SaveFile::Load<float>(kFile)) valueof = *saved;
    if (gg) gg->SetValueWithoutNotify(valueof);
    timer = 0.0f;
    // A skull taken in an earlier game that was lost is not this game's.
    Newscore::yescharly = Newscore::yeskr = false;
    StartCoroutine(StartMusic());
}

Task AllLevel::StartMusic() {
    co_await Wait{0.5f};
    if (soundback)
        if (auto* source = soundback->GetComponent<AudioSource>()) source->SetEnabled(true);
}

void AllLevel::Update() {
    if (gg) valueof = gg->value();
    // Looked up again only when the one found last is gone, inactive or renamed: a walk over
    // every object of the level each frame would cost more than the rest of this update.
    GameObject* music = music_.get();
    if (!music || !music->activeInHierarchy() || music->name != "MainMusic") music_ = music = scene().Find("MainMusic");
    soundback = music;
    if (auto* source = soundback ? soundback->GetComponent<AudioSource>() : nullptr) {
        source->mute = PauseManager::HasInstance() && PauseManager::Instance().IsPaused();
        source->volume = valueof;
    }
    if (auto slot = SlotOf(static_cast<int>(GlobalState::level)); !slot.empty()) lvlvl = slot;
    timer += Time::deltaTime();
    // From the rounded whole, so 59.6 s reads 01:00 rather than 00:60.
    const int whole = static_cast<int>(std::lround(timer));
    time1 = TwoDigits(whole / 60);
    time2 = TwoDigits(whole % 60);
}

void AllLevel::OnDisable() { SaveFile::Save(kFile, valueof); }

}  // namespace ocels
