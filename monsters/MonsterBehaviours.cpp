#include "monsters/MonsterBehaviours.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "monsters/CharlieManager.h"
#include "monsters/DogManager.h"
#include "monsters/RizuziManager.h"

#include <map>

namespace ocels {

namespace {
std::map<std::string, MonsterBehaviours::Factory, std::less<>>& registry() {
    static std::map<std::string, MonsterBehaviours::Factory, std::less<>> r{
        {"Rizuzi", [](GameObject& o) -> EnemyParent& { return o.AddComponent<RizuziManager>(); }},
        {"Charlie", [](GameObject& o) -> EnemyParent& { return o.AddComponent<CharlieManager>(); }},
        {"Dog", [](GameObject& o) -> EnemyParent& { return o.AddComponent<DogManager>(); }},
    };
    return r;
}
}  // namespace

void MonsterBehaviours::Register(const std::string& behaviour, Factory factory) {
    registry()[behaviour] = std::move(factory);
}

bool MonsterBehaviours::Has(std::string_view behaviour) { return registry().find(behaviour) != registry().end(); }

EnemyParent& MonsterBehaviours::AddTo(GameObject& object, std::string_view behaviour) {
    auto it = registry().find(behaviour);
    if (it == registry().end()) {
        Log::Debug(object.name + ": no " + std::string(behaviour) + " behaviour yet, it walks Rizuzi's nodes");
        it = registry().find("Rizuzi");
    }
    return it->second(object);
}

}  // namespace ocels
