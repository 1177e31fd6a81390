#pragma once
// Which behaviour component a monster object runs, by the behaviour's name in the
// roster ("Rizuzi", "Charlie", "Dog"). Tests may register their own in place of one; a
// behaviour name nobody registered walks Rizuzi's nodes.
#include <functional>
#include <string>
#include <string_view>

namespace ocels {

class EnemyParent;
class GameObject;

class MonsterBehaviours {
public:
    using Factory = std::function<EnemyParent&(GameObject&)>;

    static void Register(const std::string& behaviour, Factory factory);
    // Adds the behaviour to `object` (Rizuzi's when `behaviour` is unknown).
    static EnemyParent& AddTo(GameObject& object, std::string_view behaviour);
    static bool Has(std::string_view behaviour);
};

}  // namespace ocels
