#include "rules/GameConfig.h"

namespace ocels {

namespace {

using D = Difficulty;
using FloorBagsRow = std::map<Difficulty, GameConfig::FloorBags>;
using KeyRow = std::map<Difficulty, std::string>;
using SpeedRow = std::map<Difficulty, GameConfig::Speeds>;

// A difficulty row of five entries, Casual to Nightmare; each entry a copy of its own.
template <class V>
std::map<Difficulty, V> Row(V casual, V easy, V normal, V hard, V nightmare) {
    return {{D::Casual, casual}, {D::Easy, easy}, {D::Normal, normal}, {D::Hard, hard}, {D::Nightmare, nightmare}};
}

KeyRow TimeKeys(const std::string& prefix) {
    return Row<std::string>(prefix + "_CASUAL_TIME", prefix + "_EASY_TIME", prefix + "_NORMAL_TIME",
                            prefix + "_HARD_TIME", prefix + "_NIGHTMARE_TIME");
}

// Speeds shared by most monsters on phones (the numbers repeat; the arrays do not).
SpeedRow StandardMobileSpeeds() {
    return Row<GameConfig::Speeds>({0.5f, 1.0f}, {1.0f, 1.7f}, {1.5f, 2.5f}, {3.0f, 4.5f}, {3.5f, 5.5f});
}

// Charlie's phone speeds; the kinds that travel by portals as Charlie does share them.
SpeedRow CharlieMobileSpeeds() {
    return Row<GameConfig::Speeds>({0.6f, 1.1f}, {1.2f, 1.9f}, {1.7f, 2.7f}, {3.2f, 4.7f}, {4.2f, 6.2f});
}

template <class Map, class Key>
auto Find(const Map& map, Key key) -> const typename Map::mapped_type* {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

std::string Keys(Level l, Difficulty d) { return ToString(l) + "/" + ToString(d); }

}  // namespace

const std::map<Level, std::map<Difficulty, GameConfig::FloorBags>>& GameConfig::bagsToActivateConfig() {
    static const std::map<Level, FloorBagsRow> table{
        {Level::Mansion, Row<FloorBags>({12, 6, 12}, {12, 6, 12}, {12, 6, 12}, {12, 6, 12}, {12, 6, 12})},
        {Level::Hospital, Row<FloorBags>({8, 6, 8}, {7, 5, 7}, {10, 6, 9}, {12, 6, 12}, {12, 6, 12})},
        {Level::School, Row<FloorBags>({12, 6, 12}, {12, 6, 12}, {12, 6, 12}, {12, 6, 12}, {12, 6, 12})},
    };
    return table;
}

const std::map<Level, std::map<Difficulty, std::string>>& GameConfig::bestScorePlayerPrefsKey() {
    // School has its own row holding the Mansion texts, so both levels share one best time.
    static const std::map<Level, KeyRow> table{
        {Level::Mansion, TimeKeys("MANSION")},
        {Level::Hospital, TimeKeys("HOSPITAL")},
        {Level::School, TimeKeys("MANSION")},
    };
    return table;
}

const std::map<Difficulty, int>& GameConfig::bagsToCollect() {
    static const std::map<Difficulty, int> table = Row(6, 12, 20, 30, 30);
    return table;
}

const std::map<Platform, std::map<Enemy, std::map<Difficulty, GameConfig::Speeds>>>& GameConfig::enemySpeed() {
    static const std::map<Platform, std::map<Enemy, SpeedRow>> table{
        {Platform::Mobile,
         {
             {Enemy::Rizuzi, StandardMobileSpeeds()},
             {Enemy::Charlie, CharlieMobileSpeeds()},
             {Enemy::Dog, StandardMobileSpeeds()},
             {Enemy::Sandbox, StandardMobileSpeeds()},
             {Enemy::Custom, StandardMobileSpeeds()},
             {Enemy::Double, StandardMobileSpeeds()},
             // The twelve further kinds: those that walk the nodes go at Rizuzi's pace,
             // those that travel by portals at Charlie's.
             {Enemy::Witch, StandardMobileSpeeds()},
             {Enemy::sceleton, StandardMobileSpeeds()},
             {Enemy::Sorcerer, CharlieMobileSpeeds()},
             {Enemy::GhostW, CharlieMobileSpeeds()},
             {Enemy::Scarecrow, StandardMobileSpeeds()},
             {Enemy::Scorpion, StandardMobileSpeeds()},
             {Enemy::Demon, CharlieMobileSpeeds()},
             {Enemy::Rat, StandardMobileSpeeds()},
             {Enemy::Freak, StandardMobileSpeeds()},
             {Enemy::Ocel, CharlieMobileSpeeds()},
             {Enemy::lady, StandardMobileSpeeds()},
             {Enemy::Doctor, StandardMobileSpeeds()},
         }},
        // No Switch row: the console build never shipped.
        {Platform::PC,
         {
             {Enemy::Rizuzi,
              Row<Speeds>({0.5f, 2.5f}, {2.5f, 4.5f}, {3.5f, 5.5f}, {5.0f, 7.0f}, {6.0f, 8.0f})},
             {Enemy::Charlie,
              Row<Speeds>({0.6f, 1.0f}, {1.2f, 1.7f}, {1.7f, 2.5f}, {3.2f, 4.5f}, {4.2f, 5.5f})},
             {Enemy::Dog, StandardMobileSpeeds()},
         }},
    };
    return table;
}

Result<std::span<const int, 3>> GameConfig::GetBagsToActivate(Level l, Difficulty d) {
    if (auto* row = Find(bagsToActivateConfig(), l))
        if (auto* bags = Find(*row, d)) return std::span<const int, 3>(*bags);
    return KeyNotFound{"bagsToActivateConfig", Keys(l, d)};
}

Result<std::string> GameConfig::GetBestScorePlayerPrefsKey(Difficulty d, Level l) {
    if (auto* row = Find(bestScorePlayerPrefsKey(), l))
        if (auto* key = Find(*row, d)) return *key;
    return KeyNotFound{"bestScorePlayerPrefsKey", Keys(l, d)};
}

Result<int> GameConfig::GetBagsToCollect(Difficulty d) {
    if (auto* n = Find(bagsToCollect(), d)) return *n;
    return KeyNotFound{"bagsToCollect", ToString(d)};
}

Result<std::span<const float, 2>> GameConfig::GetEnemySpeed(Platform p, Enemy e, Difficulty d) {
    if (auto* platform = Find(enemySpeed(), p))
        if (auto* monster = Find(*platform, e))
            if (auto* speeds = Find(*monster, d)) return std::span<const float, 2>(*speeds);
    return KeyNotFound{"enemySpeed", ToString(p) + "/" + ToString(e) + "/" + ToString(d)};
}

}  // namespace ocels
