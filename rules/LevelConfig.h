#pragma once
// The rule tables resolved for one selection. A plain value, copied freely and kept only
// by the step that built it; its arrays are views of the shared table arrays.
#include "rules/GameConfig.h"

namespace ocels {

struct LevelConfig {
    Difficulty difficulty = Difficulty::Normal;
    Level level = Level::Mansion;
    // Always Mobile: the record keeps Mobile whatever platform the speeds came from.
    Platform platform = Platform::Mobile;
    std::span<const int, 3> bagsToActivateConfig;
    int bagsToCollect = 0;
    std::string bestScorePlayerPrefsKey;
    std::span<const float, 2> enemySpeed;

    // Resolves every table for the selection; fails as a whole (no record) when any
    // lookup has no row. The speeds come from platform `p`.
    static Result<LevelConfig> Create(Difficulty d, Level l, Platform p, Enemy e);

    int GetBagsToCollect() const { return bagsToCollect; }
    const std::string& GetBestScorePlayerPrefsKey() const { return bestScorePlayerPrefsKey; }
    std::span<const int, 3> GetBagsToActivate() const { return bagsToActivateConfig; }
    std::span<const float, 2> GetEnemySpeed() const { return enemySpeed; }

private:
    LevelConfig(std::span<const int, 3> bags, std::span<const float, 2> speeds)
        : bagsToActivateConfig(bags), enemySpeed(speeds) {}
};

}  // namespace ocels
