#include "rules/LevelConfig.h"

namespace ocels {

Result<LevelConfig> LevelConfig::Create(Difficulty d, Level l, Platform p, Enemy e) {
    // Resolved in the record's fill order; the first missing row fails the whole record.
    auto bags = GameConfig::GetBagsToActivate(l, d);
    if (!bags) return bags.error();
    auto toCollect = GameConfig::GetBagsToCollect(d);
    if (!toCollect) return toCollect.error();
    auto key = GameConfig::GetBestScorePlayerPrefsKey(d, l);
    if (!key) return key.error();
    auto speeds = GameConfig::GetEnemySpeed(p, e, d);
    if (!speeds) return speeds.error();

    LevelConfig config(*bags, *speeds);
    config.difficulty = d;
    config.level = l;
    config.bagsToCollect = *toCollect;
    config.bestScorePlayerPrefsKey = std::move(key).value();
    config.platform = Platform::Mobile;
    return config;
}

}  // namespace ocels
