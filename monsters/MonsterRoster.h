#pragma once
// Every monster kind a level holds: the selection it answers to, the fixed name of its
// scene object (door reports and voices go by it), the level-file kind that places it,
// the behaviour it runs and its voice. One table, so names cannot drift apart.
#include "rules/Enumerations.h"

#include <span>
#include <string_view>
#include <vector>

namespace ocels {

struct MonsterKind {
    Enemy enemy;
    std::string_view field;       // EnemyManager's field for the object
    std::string_view objectName;  // the scene object's name
    std::string_view levelKind;   // the level file's kind
    std::string_view behaviour;   // "Rizuzi", "Charlie" or "Dog": whose state machine it runs
    std::string_view voiceGroup;  // sound group of its voice loop
    float voiceInterval;          // seconds between voice lines
};

class MonsterRoster {
public:
    MonsterRoster() = delete;

    // The fifteen kinds, in EnemyManager's field order.
    static std::span<const MonsterKind> Kinds();
    static const MonsterKind* ForEnemy(Enemy e);
    static const MonsterKind* ForObjectName(std::string_view name);
    static const MonsterKind* ForLevelKind(std::string_view kind);
    // The kinds a selection wakes: Rizuzi for Rizuzi and Custom, Rizuzi and Charlie for
    // Double, none for Sandbox, else its own.
    static std::vector<const MonsterKind*> Selected(Enemy e);
};

}  // namespace ocels
