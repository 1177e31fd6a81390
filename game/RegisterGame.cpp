#include "game/RegisterGame.h"

#include "content/Content.h"
#include "effects/EffectsKinds.h"
#include "engine/level/LevelScenes.h"
#include "game/GameKinds.h"
#include "game/GameScenes.h"
#include "game/PlayerKinds.h"
#include "menus/AssetBundleSceneLoader2.h"
#include "menus/MenuScenes.h"
#include "monsters/MonsterKinds.h"
#include "props/PropKinds.h"

namespace ocels {

void RegisterGame(unsigned parts) {
    // Models, figures and sounds are looked up by name whatever the parts.
    RegisterContent();
    if (parts & GamePart::Scenes) GameScenes::Register();
    if (parts & GamePart::Menus) MenuScenes::Register();
    if (parts & GamePart::Settings) GameKinds::RegisterGameSettings();
    if (parts & GamePart::Monsters) MonsterKinds::Register();
    if (parts & GamePart::Effects) EffectsKinds::Register();
    if (parts & GamePart::Player) RegisterPlayerKinds();
    // Doors, furniture, the safe...; and the checks that refuse a level they cannot work in.
    if (parts & GamePart::Props) PropKinds::Register();
    if (parts & GamePart::Levels) LevelScenes::RegisterDirectory();
    if (parts & GamePart::Downloads) AssetBundleSceneLoader2::RegisterLevels();
}

}  // namespace ocels
