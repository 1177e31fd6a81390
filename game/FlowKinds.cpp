#include "game/FlowKinds.h"

#include "engine/core/GameObject.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelProperty.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/FlowHud.h"
#include "game/MapButton.h"
#include "game/Ocel.h"
#include "game/OcelsManager.h"
#include "game/PauseManager.h"
#include "menus/ScreenBuilder.h"
#include "props/LevelPause.h"
#include "props/MapManager.h"

namespace ocels {

namespace {

void BuildOcelsManager(GameObject& g, const LevelObject& o) {
    OcelsManager& m = g.AddComponent<OcelsManager>();
    if (auto n = LevelProperty::Integer(o, "Lenght")) m.Lenght = *n;
    if (auto list = LevelProperty::Integers(o, "list")) m.list = std::move(*list);
    m.poolName = o.Property("pool", FlowKinds::kDefaultPool);
}

void BuildOcel(GameObject& g, const LevelObject&) {
    Ocel& ocel = g.AddComponent<Ocel>();
    ocel.meshRenderer = g.GetComponent<MeshRenderer>();
    ocel.ocelCollider = g.GetComponent<Collider>();
}

// The map button on a canvas of its own, at the HUD's right edge over the view button.
void BuildMapButton(GameObject& g, const LevelObject&) {
    GameObject& canvas = ScreenBuilder::AddCanvas(g.scene(), "MapButtonCanvas", 3);
    Button& button = ScreenBuilder::AddButton(canvas, "MapButton", {1690, 380, 200, 120}, "Map");
    button.shortcut = "M";
    button.color = {0.05f, 0.05f, 0.07f, 0.75f};
    button.AddListener([] { MapManager::Instance().ShowMap(); });
    button.gameObject().AddComponent<MapButton>().panel = &button.gameObject();
}

}  // namespace

void FlowKinds::Register() {
    // The props hold the game still (the map, a story picture) through the pause.
    LevelPause::isPaused = [] { return PauseManager::Instance().IsPaused(); };
    LevelPause::pauseOn = [] { PauseManager::Instance().PauseOn(false); };
    LevelPause::pauseOff = [] { PauseManager::Instance().PauseOff(); };
    LevelKinds::Register("MapButton", BuildMapButton);
    LevelKinds::Register("OcelsManager", BuildOcelsManager);
    LevelKinds::Register("Ocel", BuildOcel);
    LevelKinds::Register("GameFlow", [](GameObject& g, const LevelObject&) { FlowHud::Build(g); });
}

}  // namespace ocels
