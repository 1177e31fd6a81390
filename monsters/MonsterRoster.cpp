#include "monsters/MonsterRoster.h"

#include <array>

namespace ocels {

namespace {

// The kinds that travel by portals take Charlie's behaviour; the others walk the nodes
// like Rizuzi. The further kinds speak through Charlie's group at a quicker pace.
constexpr std::array<MonsterKind, 15> kKinds{{
    {Enemy::Rizuzi, "rizuzi", "Enemy_Rizuzi", "Rizuzi", "Rizuzi", "mmm", 6.2f},
    {Enemy::Charlie, "charlie", "Enemy_Charlie", "Charlie", "Charlie", "Charlie", 12.0f},
    {Enemy::Dog, "dog", "Enemy_Dog", "Dog", "Dog", "Dog", 4.2f},
    {Enemy::sceleton, "sceleton", "Enemy_skeleton", "sceleton", "Rizuzi", "Charlie", 4.2f},
    {Enemy::Witch, "witch", "Enemy_Witch", "Witch", "Rizuzi", "Witch", 4.2f},
    {Enemy::Sorcerer, "Sorcerer", "Enemy_Sorcerer", "Sorcerer", "Charlie", "Charlie", 4.2f},
    {Enemy::GhostW, "Ghostw", "Enemy_GhostWhite", "GhostW", "Charlie", "Charlie", 4.2f},
    {Enemy::Scarecrow, "Scarecrow", "Enemy_Scarecrow", "Scarecrow", "Rizuzi", "Charlie", 4.2f},
    {Enemy::Scorpion, "Scorpion", "Enemy_Scorpion", "Scorpion", "Rizuzi", "Charlie", 4.2f},
    {Enemy::Demon, "Demon", "Enemy_Demon", "Demon", "Charlie", "Charlie", 4.2f},
    {Enemy::Rat, "Rats", "Enemy_Rat", "Rat", "Rizuzi", "Charlie", 4.2f},
    {Enemy::Freak, "Freak", "Enemy_Freak", "Freak", "Rizuzi", "Charlie", 4.2f},
    {Enemy::Ocel, "Ocel", "Enemy_Ocel", "OcelMonster", "Charlie", "Charlie", 4.2f},
    {Enemy::lady, "Lady", "lady", "lady", "Rizuzi", "Charlie", 4.2f},
    {Enemy::Doctor, "doctor", "Doctor", "Doctor", "Rizuzi", "Charlie", 4.2f},
}};

template <class Pred>
const MonsterKind* find(Pred pred) {
    for (const auto& k : kKinds)
        if (pred(k)) return &k;
    return nullptr;
}

}  // namespace

std::span<const MonsterKind> MonsterRoster::Kinds() { return kKinds; }

const MonsterKind* MonsterRoster::ForEnemy(Enemy e) {
    return find([e](const MonsterKind& k) { return k.enemy == e; });
}

const MonsterKind* MonsterRoster::ForObjectName(std::string_view name) {
    return find([name](const MonsterKind& k) { return k.objectName == name; });
}

const MonsterKind* MonsterRoster::ForLevelKind(std::string_view kind) {
    return find([kind](const MonsterKind& k) { return k.levelKind == kind; });
}

std::vector<const MonsterKind*> MonsterRoster::Selected(Enemy e) {
    switch (e) {
        case Enemy::Sandbox: return {};
        case Enemy::Custom: return {ForEnemy(Enemy::Rizuzi)};
        case Enemy::Double: return {ForEnemy(Enemy::Rizuzi), ForEnemy(Enemy::Charlie)};
        default: {
            const MonsterKind* k = ForEnemy(e);
            return k ? std::vector<const MonsterKind*>{k} : std::vector<const MonsterKind*>{};
        }
    }
}

}  // namespace ocels
