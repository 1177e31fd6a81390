#include "economy/SkullRecords.h"

#include "economy/OwnedItems.h"
#include "engine/core/Widgets.h"
#include "rules/GlobalState.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ocels {

std::optional<int> SkullRecords::SkullIdOf(Level level) {
    static constexpr std::array<std::pair<Level, int>, 15> ids{{
        {Level::Mansion, 1}, {Level::Hospital, 2}, {Level::HOSPITALv2, 3}, {Level::FOREST, 4}, {Level::Factory, 5},
        {Level::Schoolv2, 6}, {Level::garge, 7}, {Level::MonsterHospital, 8}, {Level::MonsterCastle, 9},
        {Level::DesertedForest, 10}, {Level::OldVillage, 11}, {Level::SkullsVillage, 12},
        {Level::TheNewHospital, 13}, {Level::MilitaryDistrict, 14}, {Level::oldcity, 15},
    }};
    for (auto [l, id] : ids)
        if (l == level) return id;
    return std::nullopt;
}

void SkullRecords::WriteLines(const std::vector<int>& owned, Text* count, Text* level) {
    if (count) count->text = std::to_string(owned.size()) + "/10";
    if (level) {
        auto id = SkullIdOf(GlobalState::level);
        const bool has = id && std::find(owned.begin(), owned.end(), *id) != owned.end();
        level->text = has ? "1/1" : "0/1";
    }
}

bool SkullRecords::BuyWithSkulls(const std::vector<int>& owned, int item) {
    if (static_cast<int>(owned.size()) < kSkullsForItem) return false;
    OwnedItems::Current().MarkOwnedAndSave(item);
    return true;
}

}  // namespace ocels
