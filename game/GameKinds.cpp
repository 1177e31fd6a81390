#include "game/GameKinds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/level/LevelKinds.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/DOOREXIT2.h"
#include "game/ExitDoor.h"
#include "game/LevelHud.h"
#include "game/MoneyBag.h"
#include "game/MoneyBagsManager.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace ocels {

namespace {

void Complain(const LevelObject& o, const std::string& key, const std::string& value, const char* expected) {
    Log::Warn(o.source.file + ":" + std::to_string(o.source.line) + ": " + key + "=" + value + " is not " + expected +
              "; ignored");
}

std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// An integer property, when the object sets one that reads as an integer.
std::optional<int> IntProperty(const LevelObject& o, const std::string& key) {
    const std::string& value = o.Property(key);
    if (value.empty()) return std::nullopt;
    auto n = ToInt(value);
    if (!n) Complain(o, key, value, "a whole number");
    return n;
}

// "3,17,40": a list of integers, or nothing when any entry does not read as one.
std::optional<std::vector<int>> IntListProperty(const LevelObject& o, const std::string& key) {
    const std::string& value = o.Property(key);
    if (value.empty()) return std::nullopt;
    std::vector<int> out;
    std::string_view rest = value;
    while (true) {
        size_t comma = rest.find(',');
        auto n = ToInt(rest.substr(0, comma));
        if (!n) {
            Complain(o, key, value, "a list of whole numbers like 3,17,40");
            return std::nullopt;
        }
        out.push_back(*n);
        if (comma == std::string_view::npos) return out;
        rest.remove_prefix(comma + 1);
    }
}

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

void BuildMoneyBag(GameObject& g, const LevelObject& o) {
    MoneyBag& bag = g.AddComponent<MoneyBag>();
    bag.meshRenderer = g.GetComponent<MeshRenderer>();
    bag.treats = &AddTreats(g);
    if (auto id = IntProperty(o, "moneyBagId")) bag.moneyBagId = *id;
}

void BuildManager(GameObject& g, const LevelObject& o) {
    MoneyBagsManager& m = g.AddComponent<MoneyBagsManager>();
    if (auto n = IntProperty(o, "bagsToCollect")) m.bagsToCollect = *n;
    if (auto n = IntProperty(o, "Lenght")) m.Lenght = *n;
    if (auto list = IntListProperty(o, "list")) m.list = std::move(*list);
    m.poolName = o.Property("pool");
}

void BuildExitDoor(GameObject& g, const LevelObject& o) {
    ExitDoor& door = g.AddComponent<ExitDoor>();
    const std::string& prison = o.Property("prison", "false");
    if (prison != "true" && prison != "false") Complain(o, "prison", prison, "true or false");
    door.prison = prison == "true";
}

}  // namespace

void GameKinds::Register() {
    LevelKinds::Register("MoneyBag", BuildMoneyBag);
    LevelKinds::Register("MoneyBagsManager", BuildManager);
    LevelKinds::Register("ExitDoor", BuildExitDoor);
    LevelKinds::Register("DOOREXIT2", [](GameObject& g, const LevelObject&) { g.AddComponent<DOOREXIT2>(); });
    LevelKinds::Register("HUD", [](GameObject& g, const LevelObject&) { LevelHud::Build(g); });
}

}  // namespace ocels
