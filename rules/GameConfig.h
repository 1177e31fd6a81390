#pragma once
// The game's fixed rule tables: bags kept per floor and best-time keys per level and
// difficulty, bags to collect per difficulty and monster speeds per platform, monster and
// difficulty. Built once on first use, never changed.
//
// Only some levels, monsters and platforms have rows. On phones every monster kind has its
// speeds; the twelve further kinds (Witch to Doctor) share Rizuzi's or, when they travel
// by portals, Charlie's numbers. A lookup with a key that has no row
// answers a KeyNotFound error (see Result.h) instead of a value; the caller decides what
// to do (re-map the level first, keep its current speeds, ...). Nothing aborts.
//
// The arrays are shared: every (level, difficulty) and (platform, monster, difficulty)
// entry is its own array, and a lookup answers a view of it, so two lookups of the same
// keys see the same memory. Callers never change them.
#include "rules/Enumerations.h"
#include "rules/Result.h"

#include <array>
#include <map>
#include <span>
#include <string>

namespace ocels {

class GameConfig {
public:
    GameConfig() = delete;

    // Most bags left active on floors 0, 1 and 2.
    using FloorBags = std::array<int, 3>;
    // Patrol speed, then chase speed (navigation-agent units).
    using Speeds = std::array<float, 2>;

    // bagsToActivateConfig[level][difficulty].
    static Result<std::span<const int, 3>> GetBagsToActivate(Level l, Difficulty d);
    // bestScorePlayerPrefsKey[l][d]: the key of the best escape time. Difficulty comes first.
    static Result<std::string> GetBestScorePlayerPrefsKey(Difficulty d, Level l);
    // bagsToCollect[d]: bags the player must collect to be let out.
    static Result<int> GetBagsToCollect(Difficulty d);
    // enemySpeed[p][e][d].
    static Result<std::span<const float, 2>> GetEnemySpeed(Platform p, Enemy e, Difficulty d);

    // The tables themselves, for tools and tests that walk every row.
    static const std::map<Level, std::map<Difficulty, FloorBags>>& bagsToActivateConfig();
    static const std::map<Level, std::map<Difficulty, std::string>>& bestScorePlayerPrefsKey();
    static const std::map<Difficulty, int>& bagsToCollect();
    static const std::map<Platform, std::map<Enemy, std::map<Difficulty, Speeds>>>& enemySpeed();
};

}  // namespace ocels
