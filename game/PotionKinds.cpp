#include "game/PotionKinds.h"

#include "effects/LimitedVisionEffect.h"
#include "effects/MoneyBagsVisionEffect.h"
#include "effects/SprintEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelLine.h"
#include "engine/level/LevelProperty.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/ExtraOcelsEffect.h"
#include "game/PotionPictures.h"
#include "monsters/CloakEffect.h"
#include "monsters/CopyPlayerCameraTransform.h"
#include "player/DrunkEffect.h"
#include "props/Potion.h"
#include "props/PotionEffectManager.h"

#include <algorithm>
#include <map>
#include <set>

namespace ocels {

namespace {

std::shared_ptr<Material> Look(const char* name, glm::vec3 color, glm::vec3 glow, std::string texture = {}) {
    auto m = std::make_shared<Material>("Standard");
    m->name = name;
    m->color = glm::vec4(color, 1.0f);
    // A faint glow of their own: bottles and signs are found in the dark.
    m->SetColor("_EmissionColor", glm::vec4(glow, 1.0f));
    m->mainTexture = std::move(texture);
    return m;
}

// A camera over the player's that draws only the bags' glows, on top of the picture.
GameObject& AddBagsCamera(GameObject& parent) {
    GameObject& eyes = parent.scene().CreateObject("MoneyBagsCamera", &parent.transform);
    Camera& camera = eyes.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::Depth;
    camera.cullingMask = 1u << MoneyBagsVisionEffect::GlowLayer();
    camera.depth = 5.0f;
    camera.nearClipPlane = 0.05f;
    camera.SetReplacementShader("BagsXRay", "RenderType");
    eyes.AddComponent<CopyPlayerCameraTransform>();
    eyes.SetActive(false);
    return eyes;
}

PotionEffect& AddEffect(GameObject& manager, const std::string& kind, const LevelObject& o) {
    GameObject& host = manager.scene().CreateObject(kind, &manager.transform);
    PotionEffect* effect = nullptr;
    if (kind == "SprintEffect") effect = &host.AddComponent<SprintEffect>();
    else if (kind == "DrunkEffect") effect = &host.AddComponent<DrunkEffect>();
    else if (kind == "LimitedVisionEffect") {
        auto& e = host.AddComponent<LimitedVisionEffect>();
        if (auto v = LevelProperty::Number(o, "limitedFallOffValue")) e.limitedFallOffValue = *v;
        effect = &e;
    } else if (kind == "MoneyBagsVisionEffect") {
        auto& e = host.AddComponent<MoneyBagsVisionEffect>();
        e.moneyBagsCamera = &AddBagsCamera(host);
        effect = &e;
    } else if (kind == "CloakEffect") {
        auto& e = host.AddComponent<CloakEffect>();
        if (auto rgb = LevelProperty::Numbers(o, "cloakFalloffColor", 3, "a colour like 0.1,0,0.2"))
            e.cloakFalloffColor = {(*rgb)[0], (*rgb)[1], (*rgb)[2], 1.0f};
        effect = &e;
    } else {
        effect = &host.AddComponent<ExtraOcelsEffect>();
    }
    if (auto seconds = LevelProperty::Integer(o, kind)) effect->duration = *seconds;
    return *effect;
}

void BuildManager(GameObject& g, const LevelObject& o) {
    PotionPictures::Register();
    auto& manager = g.AddComponent<PotionEffectManager>();
    std::map<std::string, PotionEffect*> made;
    auto effect = [&](const std::string& kind) {
        PotionEffect*& e = made[kind];
        if (!e) e = &AddEffect(g, kind, o);
        return e;
    };
    // The check below has refused a table that names anything else.
    for (const std::string& kind : LevelProperty::List(o, "basic")) manager.basicEffects.push_back(effect(kind));
    for (const std::string& kind : LevelProperty::List(o, "compound")) manager.compoundEffects.push_back(effect(kind));
    manager.redBottle = Look("RedPotion", {0.85f, 0.1f, 0.08f}, {0.22f, 0.02f, 0.02f});
    manager.greenBottle = Look("GreenPotion", {0.12f, 0.8f, 0.2f}, {0.03f, 0.2f, 0.05f});
    manager.redIcon = Look("RedPotionSign", {0.95f, 0.2f, 0.16f}, {0.3f, 0.05f, 0.04f}, PotionPictures::kLegend);
    manager.greenIcon = Look("GreenPotionSign", {0.25f, 0.9f, 0.3f}, {0.06f, 0.28f, 0.08f}, PotionPictures::kLegend);
}

void Fail(std::vector<LevelError>& errors, const LevelSource& at, const std::string& message) {
    errors.push_back({at.file, at.line, message});
}

void CheckTable(const LevelObject& o, std::vector<LevelError>& errors) {
    const auto& known = PotionKinds::EffectNames();
    const auto basic = LevelProperty::List(o, "basic");
    const auto compound = LevelProperty::List(o, "compound");
    if (basic.empty()) Fail(errors, o.source, "the potion manager needs basic=EFFECT,EFFECT (the effect of each kind)");
    if (compound.size() != basic.size() * basic.size())
        Fail(errors, o.source,
             "compound= needs " + std::to_string(basic.size() * basic.size()) + " effects (one per pair of kinds), not " +
                 std::to_string(compound.size()));
    std::set<std::string> named;
    for (const auto* list : {&basic, &compound})
        for (const std::string& kind : *list) {
            if (std::find(known.begin(), known.end(), kind) == known.end()) {
                std::string all;
                for (const auto& k : known) all += (all.empty() ? "" : ", ") + k;
                Fail(errors, o.source, "unknown potion effect '" + kind + "' (" + all + ")");
            } else {
                named.insert(kind);
            }
        }
    for (const std::string& kind : named) {
        auto seconds = LevelLine::ToInteger(o.Property(kind));
        if (!seconds || *seconds < 0)
            Fail(errors, o.source, kind + "=SECONDS is needed: how long the effect lasts (0: until the next potion)");
    }
}

void CheckLevel(const LevelData& d, std::vector<LevelError>& errors) {
    const auto zero = d.ObjectsWithTag("Potion0");
    const auto one = d.ObjectsWithTag("Potion1");
    // The legend pairs the i-th sign of one kind with the i-th of the other.
    if (zero.size() != one.size())
        Fail(errors, (zero.size() > one.size() ? zero : one).back()->source,
             "the potion legend needs as many signs tagged Potion0 as Potion1; the level has " +
                 std::to_string(zero.size()) + " and " + std::to_string(one.size()));
    for (const auto& o : d.objects)
        if (o.kind == "PotionEffectManager") CheckTable(o, errors);
}

}  // namespace

const std::vector<std::string>& PotionKinds::EffectNames() {
    static const std::vector<std::string> names{"SprintEffect",          "DrunkEffect", "LimitedVisionEffect",
                                                "MoneyBagsVisionEffect", "CloakEffect", "ExtraOcelsEffect"};
    return names;
}

void PotionKinds::Register() {
    LevelKinds::Register("Potion", [](GameObject& g, const LevelObject&) { g.AddComponent<Potion>(); });
    LevelKinds::Register("PotionEffectManager", BuildManager);
    LevelKinds::RegisterCheck("potions", CheckLevel);
}

}  // namespace ocels
