#include "app/runner/PotionSteps.h"

#include "app/runner/GameBoot.h"
#include "app/runner/ScenarioRunner.h"
#include "effects/PotionEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Shader.h"
#include "game/FlowHud.h"
#include "monsters/EnemyParent.h"
#include "player/PlayerManager.h"
#include "props/Furniture.h"
#include "props/Potion.h"
#include "props/PotionEffectManager.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace ocels {

namespace {

using Step = const ScenarioStep&;

// A bottle the player can reach and drink now: standing, shown, and not kept in furniture
// (a drawer carries its contents; a cupboard, wardrobe or safe leaves them to a holder
// named after it).
bool Drinkable(const Potion& p) {
    if (!p.gameObject().activeInHierarchy() || p.refilling()) return false;
    if (auto* c = p.gameObject().GetComponent<Collider>(); c && !c->isActiveAndEnabled()) return false;
    for (const Transform* t = p.transform().parent(); t; t = t->parent()) {
        const std::string& name = t->gameObject().name;
        if (t->gameObject().GetComponent<Furniture>() || name.ends_with(" contents")) return false;
    }
    return true;
}

PotionEffectManager* Manager(Engine& engine) {
    Scene* scene = engine.activeScene();
    return scene ? scene->FindObjectOfType<PotionEffectManager>() : nullptr;
}

// The bottle a step names: a kind (nearest of it) or an object's name.
std::optional<std::string> Choose(Step s, StepContext& c, Potion*& chosen) {
    Scene* scene = c.engine.activeScene();
    PotionEffectManager* manager = Manager(c.engine);
    if (!scene || !manager) return "the level has no potion manager";
    const std::string& what = s.args[0];
    int kind = -1;
    if (what == "0" || what == "1") kind = what == "1";
    else if (what == "green") kind = manager->greenKind();
    else if (what == "red") kind = 1 - manager->greenKind();
    if (kind < 0) {
        GameObject* o = scene->Find(what);
        chosen = o ? o->GetComponent<Potion>() : nullptr;
        if (!chosen) return "no standing potion named '" + what + "' (or give a kind: 0, 1, green or red)";
        return std::nullopt;
    }
    GameObject* player = PlayerManager::Instance().Player();
    if (!player) return "the scene has no player";
    float best = std::numeric_limits<float>::max();
    for (Potion* p : scene->FindObjectsOfType<Potion>()) {
        if (p->id != kind || !Drinkable(*p)) continue;
        const float d = glm::length(p->transform().position() - player->transform.position());
        if (d < best) {
            best = d;
            chosen = p;
        }
    }
    if (!chosen) return "no potion of kind " + std::to_string(kind) + " stands where the player can drink it";
    return std::nullopt;
}

std::optional<std::string> drinkPotion(Step s, StepContext& c) {
    Potion* potion = nullptr;
    if (auto e = Choose(s, c, potion)) return e;
    Scene* scene = c.engine.activeScene();
    NavMesh* nav = scene->FindSystem<NavMesh>();
    GameObject* player = PlayerManager::Instance().Player();
    const auto* tap = ScenarioSteps::Find("tap-object");
    if (!nav || !player || !tap) return "the level has no navigation mesh or player, or tap-object is missing";
    const std::string name = potion->gameObject().name;
    const glm::vec3 at = potion->transform().position();
    // As a player would: steps up beside the bottle, on walkable ground within arm's
    // reach, and taps it; where something is in the way, from another side.
    for (float reach : {0.6f, 0.9f})
        for (int side = 0; side < 8; ++side) {
            const float a = glm::radians(45.0f * static_cast<float>(side));
            NavMeshHit stand;
            if (!nav->SamplePosition(at + glm::vec3(std::sin(a), 0.0f, std::cos(a)) * reach, 1.2f, stand)) continue;
            const float apart = glm::length(glm::vec2(stand.position.x - at.x, stand.position.z - at.z));
            if (apart < 0.45f || apart > 1.2f || std::abs(stand.position.y - at.y) > 1.5f) continue;
            if (auto* controller = player->GetComponent<FirstPersonController>()) controller->SetPosition(stand.position);
            else player->transform.SetPosition(stand.position);
            c.runFrames(1);
            ScenarioStep aim = s;
            aim.verb = "tap-object";
            aim.args = {name};
            if (auto e = tap->handler(aim, c)) return e;
            c.runFrames(1);
            GameObject* after = scene->FindIncludingInactive(name);
            auto* left = after ? after->GetComponent<Potion>() : nullptr;
            if (!left || !Drinkable(*left)) return std::nullopt;
            // Wait out the props' debounce before the next try.
            c.runFrames(20);
        }
    return "no tap from the ground around '" + name + "' drank it";
}

std::string EffectName(const PotionEffect* e) { return e ? std::string(e->typeName()) : "none"; }

std::optional<std::string> expectEffect(Step s, StepContext& c) {
    PotionEffectManager* manager = Manager(c.engine);
    if (!manager) return "the level has no potion manager";
    const std::string now = EffectName(manager->currentEffect);
    if (now != s.args[0]) return "expected the potion effect " + s.args[0] + " but it is " + now;
    return std::nullopt;
}

std::optional<std::string> expectPotions(Step s, StepContext& c) {
    int n;
    if (!ParseWhole(s.args[0], 0, 1000000, n)) return "expect-potions takes a count from 0 to 1000000";
    Scene* scene = c.engine.activeScene();
    const size_t standing = scene ? scene->FindGameObjectsWithTag(Potion::kTag).size() : 0;
    if (standing != static_cast<size_t>(n))
        return "expected " + s.args[0] + " potions standing but there are " + std::to_string(standing);
    return std::nullopt;
}

nlohmann::json PotionsSection(Engine& engine) {
    nlohmann::json out = nlohmann::json::object();
    PotionEffectManager* manager = Manager(engine);
    if (!manager) return out;
    Scene& scene = *engine.activeScene();
    out["greenKind"] = manager->greenKind();
    out["effect"] = EffectName(manager->currentEffect);
    int kinds[2] = {0, 0};
    for (Potion* p : scene.FindObjectsOfType<Potion>())
        if (p->id == 0 || p->id == 1) ++kinds[p->id];
    out["standing"] = {{"kind0", kinds[0]}, {"kind1", kinds[1]}};
    out["falloffFactor"] = Shader::GetGlobalFloat("_FalloffFactor");
    const glm::vec4 color = Shader::GetGlobalColor("_FalloffColor");
    out["falloffColor"] = {color.x, color.y, color.z};
    nlohmann::json cloaked = nlohmann::json::array();
    for (EnemyParent* m : scene.FindObjectsOfType<EnemyParent>(true))
        if (m->cloaked()) cloaked.push_back(m->gameObject().name);
    out["cloakedFrom"] = cloaked;
    if (GameObject* o = scene.Find(FlowHud::kPotionCountdown))
        if (auto* t = o->GetComponent<Text>()) out["countdown"] = t->enabled() ? t->text : "";
    nlohmann::json icons = nlohmann::json::array();
    if (GameObject* hud = scene.Find(FlowHud::kPotionEffect))
        for (Transform* child : hud->transform.children())
            if (child->gameObject().activeSelf() && child->gameObject().name.find("Icon") != std::string::npos)
                icons.push_back(child->gameObject().name);
    out["icons"] = icons;
    // The player's walk: staggering under the drunk potion, running under the speed one.
    if (GameObject* player = PlayerManager::Instance().Player())
        if (auto* controller = player->GetComponent<FirstPersonController>())
            out["player"] = {{"Drunk", controller->IsStateOn("Drunk")}, {"Run", controller->IsStateOn("Run")}};
    if (GameObject* camera = scene.Find("MoneyBagsCamera")) out["bagsCamera"] = camera->activeInHierarchy();
    else out["bagsCamera"] = false;
    return out;
}

}  // namespace

void RegisterPotionSteps() {
    ScenarioSteps::Register("drink-potion", {"drink-potion KIND|NAME", 1, 1, drinkPotion});
    ScenarioSteps::Register("expect-effect", {"expect-effect NAME|none", 1, 1, expectEffect});
    ScenarioSteps::Register("expect-potions", {"expect-potions N", 1, 1, expectPotions});
    static const bool sectionAdded = [] {
        GameBoot::AddDumpSection("potions", PotionsSection);
        return true;
    }();
    (void)sectionAdded;
}

}  // namespace ocels
