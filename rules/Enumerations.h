#pragma once
// The enumerations that name a selection (level, monster, mode, difficulty, platform)
// and the character and camera choice. All are 32-bit; values are fixed because other
// data (owned-items lists, stored numbers, analytics) refers to them by number.
#include "rules/EnumNames.h"

#include <cstdint>

namespace ocels {

enum class Difficulty : int32_t { Casual = 0, Easy = 1, Normal = 2, Hard = 3, Nightmare = 4 };

// The eighteen levels, shared by `Level` and `Level2`.
#define OCELS_LEVEL_VALUES                                                                       \
    Mansion = 0, Hospital = 1, Metro = 2, School = 3, HOSPITALv2 = 4, FOREST = 5, Factory = 6, \
    Schoolv2 = 7, garge = 8, MonsterHospital = 9, MonsterCastle = 10, DesertedForest = 11,     \
    OldVillage = 12, SkullsVillage = 13, TheNewHospital = 14, MilitaryDistrict = 15,           \
    oldcity = 16, Prison = 17

// The level being played. During a game it may be re-mapped onto the level whose rule
// tables it shares; `Level2` keeps the menu's choice.
enum class Level : int32_t { OCELS_LEVEL_VALUES };

// The level chosen in the menu; same names and values as `Level`, never re-mapped.
enum class Level2 : int32_t { OCELS_LEVEL_VALUES };

#undef OCELS_LEVEL_VALUES

enum class Enemy : int32_t {
    Rizuzi = 0,
    Charlie = 1,
    Dog = 2,
    Custom = 3,
    Sandbox = 4,
    Double = 5,
    Witch = 6,
    sceleton = 7,
    Sorcerer = 8,
    GhostW = 9,
    Scarecrow = 10,
    Scorpion = 11,
    Demon = 12,
    Rat = 13,
    Freak = 14,
    Ocel = 15,
    lady = 16,
    Doctor = 17,
};

enum class Mode : int32_t { STANDARD = 0, ENDLESS = 1, HALLOWEEN = 2, PIXEL = 3 };

enum class Platform : int32_t { Mobile = 0, Switch = 1, PC = 2 };

// The camera view: first or third person.
enum class cam : int32_t { fps = 0, tps = 1 };

// The character body (the character choice's 17 entries; `soon` is a placeholder never played).
enum class charcter : int32_t {
    male = 0, female = 1, BusinessMan, Girl2, Prisoner, Rebel, Soldier_Gas, Knight, Warrior, catgirl, Witchcraft,
    newgirl, santa, korean, kr, ch, soon
};

template <>
struct EnumNames<Difficulty> {
    static constexpr std::array<std::string_view, 5> names{"Casual", "Easy", "Normal", "Hard", "Nightmare"};
};

namespace detail {
inline constexpr std::array<std::string_view, 18> kLevelNames{
    "Mansion",       "Hospital",      "Metro",          "School",      "HOSPITALv2",    "FOREST",
    "Factory",       "Schoolv2",      "garge",          "MonsterHospital", "MonsterCastle", "DesertedForest",
    "OldVillage",    "SkullsVillage", "TheNewHospital", "MilitaryDistrict", "oldcity",     "Prison"};
}

template <>
struct EnumNames<Level> {
    static constexpr auto names = detail::kLevelNames;
};
template <>
struct EnumNames<Level2> {
    static constexpr auto names = detail::kLevelNames;
};

template <>
struct EnumNames<Enemy> {
    static constexpr std::array<std::string_view, 18> names{
        "Rizuzi",    "Charlie",  "Dog",   "Custom", "Sandbox", "Double", "Witch", "sceleton", "Sorcerer",
        "GhostW",    "Scarecrow", "Scorpion", "Demon", "Rat",  "Freak",  "Ocel",  "lady",     "Doctor"};
};

template <>
struct EnumNames<Mode> {
    static constexpr std::array<std::string_view, 4> names{"STANDARD", "ENDLESS", "HALLOWEEN", "PIXEL"};
};

template <>
struct EnumNames<Platform> {
    static constexpr std::array<std::string_view, 3> names{"Mobile", "Switch", "PC"};
};

template <>
struct EnumNames<cam> {
    static constexpr std::array<std::string_view, 2> names{"fps", "tps"};
};

template <>
struct EnumNames<charcter> {
    static constexpr std::array<std::string_view, 17> names{
        "male",    "female",     "BusinessMan", "Girl2", "Prisoner", "Rebel",  "Soldier_Gas", "Knight", "Warrior",
        "catgirl", "Witchcraft", "newgirl",     "santa", "korean",   "kr",     "ch",          "soon"};
};

}  // namespace ocels
