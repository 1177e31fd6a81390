#include "rules/RulesKinds.h"

#include "engine/core/GameObject.h"
#include "engine/level/LevelKinds.h"
#include "rules/GameSettings.h"
#include "rules/MKCleaner.h"

namespace ocels {

void RulesKinds::Register() {
    LevelKinds::Register("GameSettings", [](GameObject& object, const LevelObject&) { object.AddComponent<GameSettings>(); });
    LevelKinds::Register("MKCleaner", [](GameObject& object, const LevelObject&) { object.AddComponent<MKCleaner>(); });
}

}  // namespace ocels
