#include "game/GameKinds.h"

#include "effects/MoneyBagsVisionEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelProperty.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/AllLevel.h"
#include "game/DOOREXIT2.h"
#include "game/ExitDoor.h"
#include "game/FlowKinds.h"
#include "game/GameLevelChecks.h"
#include "game/GameSettings.h"
#include "game/LevelHud.h"
#include "game/MoneyBag.h"
#include "game/MoneyBagsManager.h"
#include "game/PotionKinds.h"
#include "game/StoryKinds.h"
#include "game/Randomskull.h"
#include "game/Takeskull.h"
#include "menus/ScreenBuilder.h"
#include "rules/MKCleaner.h"
#include "services/LevelLoadedCustomEvent.h"

#include <optional>
#include <string_view>

namespace ocels {

namespace {

// The Halloween look of a bag: a small heap of orange sweets where the bag stands. The bag
// shows it or its own mesh when the game starts.
GameObject& AddTreats(GameObject& bag) {
    static const std::shared_ptr<Mesh> mesh = MeshBuilder::Sphere(0.16f, 12, 8);
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>();
        m->name = "treats";
        m->color = {1.0f, 0.45f, 0.05f, 1.0f};
        return m;
    }();
    GameObject& treats = bag.scene().CreateObject("treats", &bag.transform);
    treats.transform.localPosition = {0.0f, 0.16f, 0.0f};
    treats.AddComponent<MeshFilter>(mesh);
    treats.AddComponent<MeshRenderer>(material);
    treats.SetActive(false);
    return treats;
}

// The bag's glow for the bag-sight potion: its own shape on a layer only that potion's
// camera draws, so it shows through walls while the potion lasts.
MeshRenderer* AddGlow(GameObject& bag) {
    auto* shape = bag.GetComponent<MeshFilter>();
    if (!shape || !shape->mesh) return nullptr;
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>();
        m->name = "BagGlow";
        m->color = {1.0f, 0.85f, 0.3f, 1.0f};
        return m;
    }();
    GameObject& glow = bag.scene().CreateObject("BagGlow", &bag.transform);
    glow.layer = MoneyBagsVisionEffect::GlowLayer();
    glow.AddComponent<MeshFilter>(shape->mesh);
    return &glow.AddComponent<MeshRenderer>(material);
}

void BuildMoneyBag(GameObject& g, const LevelObject& o) {
    MoneyBag& bag = g.AddComponent<MoneyBag>();
    bag.meshRenderer = g.GetComponent<MeshRenderer>();
    bag.potionEffectRenderer = AddGlow(g);
    bag.treats = &AddTreats(g);
    if (auto id = LevelProperty::Integer(o, "moneyBagId")) bag.moneyBagId = *id;
}

void BuildManager(GameObject& g, const LevelObject& o) {
    MoneyBagsManager& m = g.AddComponent<MoneyBagsManager>();
    if (auto n = LevelProperty::Integer(o, "bagsToCollect")) m.bagsToCollect = *n;
    if (auto n = LevelProperty::Integer(o, "Lenght")) m.Lenght = *n;
    if (auto list = LevelProperty::Integers(o, "list")) m.list = std::move(*list);
    m.poolName = o.Property("pool");
}

void BuildExitDoor(GameObject& g, const LevelObject& o) {
    ExitDoor& door = g.AddComponent<ExitDoor>();
    door.prison = LevelProperty::BoolOr(o, "prison", false);
}

void BuildSkull(GameObject& g, const LevelObject& o) {
    Takeskull& skull = g.AddComponent<Takeskull>();
    skull.ischarly = LevelProperty::BoolOr(o, "charlie", false);
    if (auto id = LevelProperty::Integer(o, "id")) skull.id = *id;
}

// The skulls' placer, with the level's two lines of skulls still to find.
void BuildSkullPlacer(GameObject& g, const LevelObject& o) {
    Randomskull& placer = g.AddComponent<Randomskull>();
    placer.names = {o.Property("charlie"), o.Property("rizuzi"), o.Property("charlie2"), o.Property("rizuzi2")};
    GameObject& hud = ScreenBuilder::AddCanvas(g.scene(), "SkullHud", 10);
    placer.charly = &ScreenBuilder::AddText(hud, "CharlieSkullLine", {30, 980, 160, 44}, 32, "0/1", TextAlign::Left);
    placer.krs = &ScreenBuilder::AddText(hud, "RizuziSkullLine", {200, 980, 160, 44}, 32, "0/1", TextAlign::Left);
    placer.charly->color = {0.6f, 0.75f, 1.0f, 1};
    placer.krs->color = {1.0f, 0.55f, 0.5f, 1};
}

}  // namespace

void GameKinds::Register() {
    LevelKinds::Register("Skull", BuildSkull);
    LevelKinds::Register("SkullPlacer", BuildSkullPlacer);
    LevelKinds::Register("AllLevel", [](GameObject& g, const LevelObject&) { g.AddComponent<AllLevel>(); });
    LevelKinds::Register("MKCleaner", [](GameObject& g, const LevelObject&) { g.AddComponent<MKCleaner>(); });
    LevelKinds::Register("LevelLoadedCustomEvent",
                         [](GameObject& g, const LevelObject&) { g.AddComponent<LevelLoadedCustomEvent>(); });
    LevelKinds::Register("MoneyBag", BuildMoneyBag);
    LevelKinds::Register("MoneyBagsManager", BuildManager);
    LevelKinds::Register("ExitDoor", BuildExitDoor);
    LevelKinds::Register("DOOREXIT2", [](GameObject& g, const LevelObject&) { g.AddComponent<DOOREXIT2>(); });
    LevelKinds::Register("HUD", [](GameObject& g, const LevelObject&) { LevelHud::Build(g); });
    FlowKinds::Register();
    PotionKinds::Register();
    GameLevelChecks::Register();
    StoryKinds::Register();
}

void GameKinds::RegisterGameSettings() {
    LevelKinds::Register("GameSettings", [](GameObject& g, const LevelObject&) { g.AddComponent<GameSettings>(); });
}

}  // namespace ocels
