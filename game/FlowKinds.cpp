#include "game/FlowKinds.h"

#include "engine/core/GameObject.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelProperty.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/FlowHud.h"
#include "game/Ocel.h"
#include "game/OcelsManager.h"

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

}  // namespace

void FlowKinds::Register() {
    LevelKinds::Register("OcelsManager", BuildOcelsManager);
    LevelKinds::Register("Ocel", BuildOcel);
    LevelKinds::Register("GameFlow", [](GameObject& g, const LevelObject&) { FlowHud::Build(g); });
}

}  // namespace ocels
