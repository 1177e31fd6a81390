#include "game/Newscore.h"

#include "economy/Newskull2.h"
#include "economy/newSkull.h"
#include "engine/core/Widgets.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SaveFile.h"
#include "game/AllLevel.h"
#include "rules/GlobalState.h"

#include <cmath>
#include <cstdio>

namespace ocels {

int Newscore::DifficultySlot(int difficulty) {
    switch (static_cast<Difficulty>(difficulty)) {
        case Difficulty::Casual: return 1;
        case Difficulty::Easy: return 2;
        case Difficulty::Normal: return 5;
        case Difficulty::Hard: return 3;
        case Difficulty::Nightmare: return 4;
    }
    return 5;
}

std::string Newscore::BestText(float seconds) {
    char buffer[64];
    // From the rounded whole, so 59.6 s reads 01:00 rather than 00:60.
    const long whole = std::lround(seconds);
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", whole / 60, whole % 60);
    return std::string("Best time : ") + buffer;
}

void Newscore::Start() {
    if (!PlayerPrefs::HasKey("firstTime")) PlayerPrefs::SetInt("firstTime", 0);
    // The records load first: they may not have been read in this run yet.
    if (yescharly) {
        newSkull::Load();
        newSkull::skulls2.push_back(id);
        newSkull::Save();
    }
    if (yeskr) {
        Newskull2::Load();
        Newskull2::skulls.push_back(id);
        Newskull2::Save();
    }
    // Recorded once: a later win without a pick-up records nothing again.
    yescharly = yeskr = false;
    time = AllLevel::time1 + ":" + AllLevel::time2;
    realtime = AllLevel::timer;
    lvl = DifficultySlot(static_cast<int>(GlobalState::difficulty));
    if (auto saved = SaveFile::Load<std::vector<float>>(kFile)) {
        days = std::move(*saved);
        if (days.size() < 75) days.resize(75, kNone);
    }
    StartCoroutine(KeepBest());
}

Task Newscore::KeepBest() {
    co_await Wait{1.0f};
    final = (std::stoi(AllLevel::lvlvl) - 1) * 5 + (lvl - 1);
    if (final >= 0 && final < static_cast<int>(days.size()) && realtime < days[static_cast<size_t>(final)]) {
        days[static_cast<size_t>(final)] = realtime;
        SaveFile::Save(kFile, days);
    }
}

void Newscore::Update() {
    final = (std::stoi(AllLevel::lvlvl) - 1) * 5 + (lvl - 1);
    if (exist) exist->text = "time : " + time;
    if (best && final >= 0 && final < static_cast<int>(days.size()) && days[static_cast<size_t>(final)] != kNone)
        best->text = BestText(days[static_cast<size_t>(final)]);
}

}  // namespace ocels
