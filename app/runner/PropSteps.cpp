#include "app/runner/PropSteps.h"

#include "app/runner/GameBoot.h"
#include "app/runner/ScenarioRunner.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "props/BasementDoor.h"
#include "props/Door.h"
#include "props/Furniture.h"
#include "props/Lift.h"
#include "props/LiftCabin.h"
#include "props/Safe.h"
#include "props/SecretRoomDoor.h"
#include "props/ShuttingDoor.h"
#include "props/Wardrobe.h"

#include <nlohmann/json.hpp>

namespace ocels {

namespace {

using Step = const ScenarioStep&;

// Whether a prop stands open, or nothing when the object is not one that opens.
std::optional<bool> IsOpen(const GameObject& o) {
    if (auto* d = o.GetComponent<Door>()) return d->isOpen;
    if (auto* f = o.GetComponent<Furniture>()) return f->isOpen;
    // A wardrobe leaves the tappable layer once it has opened.
    if (o.GetComponent<Wardrobe>()) return o.layer != Layers::Interactable;
    if (auto* s = o.GetComponent<Safe>()) return s->safeCollider && !s->safeCollider->enabled();
    // The basement's door and the boards go away when opened.
    if (o.GetComponent<BasementDoor>() || o.GetComponent<SecretRoomDoor>()) return !o.activeSelf();
    // A lift's landing door: its animator's "open".
    if (auto* a = o.GetComponent<Animator>(); a && a->HasParameter("open")) return a->GetBool("open");
    return std::nullopt;
}

std::optional<std::string> expectOpen(Step s, StepContext& c) {
    if (s.args[1] != "yes" && s.args[1] != "no") return "expect-open takes yes or no, not '" + s.args[1] + "'";
    Scene* scene = c.engine.activeScene();
    GameObject* o = scene ? scene->FindIncludingInactive(s.args[0]) : nullptr;
    if (!o) return "no object named '" + s.args[0] + "'";
    auto open = IsOpen(*o);
    if (!open) return "'" + s.args[0] + "' is not a door or a piece of furniture that opens";
    if (*open != (s.args[1] == "yes"))
        return "expected '" + s.args[0] + "' " + (s.args[1] == "yes" ? "open" : "shut") + " but it is " +
               (*open ? "open" : "shut");
    return std::nullopt;
}

nlohmann::json PropsSection(Engine& engine) {
    nlohmann::json out = nlohmann::json::object();
    Scene* scene = engine.activeScene();
    if (!scene) return out;
    auto list = [&](auto found) {
        nlohmann::json items = nlohmann::json::array();
        for (auto* p : found)
            items.push_back({{"name", p->gameObject().name},
                             {"kind", std::string(p->typeName())},
                             {"open", IsOpen(p->gameObject()).value_or(false)}});
        return items;
    };
    out["doors"] = list(scene->FindObjectsOfType<Door>(true));
    out["scareDoors"] = scene->FindObjectsOfType<ShuttingDoor>(true).size();
    out["furniture"] = list(scene->FindObjectsOfType<Furniture>(true));
    out["wardrobes"] = list(scene->FindObjectsOfType<Wardrobe>(true));
    if (auto* safe = scene->FindObjectOfType<Safe>(true))
        out["safe"] = {{"locked", safe->isLocked}, {"piecesFound", safe->codesCounter},
                       {"open", IsOpen(safe->gameObject()).value_or(false)}};
    if (auto* boards = scene->FindObjectOfType<SecretRoomDoor>(true))
        out["secretRoom"] = {{"sawFound", boards->hasPlayerASaw}, {"open", !boards->gameObject().activeSelf()}};
    if (auto* basement = scene->FindObjectOfType<BasementDoor>(true))
        out["basement"] = {{"open", !basement->gameObject().activeSelf()}};
    if (auto* lift = scene->FindObjectOfType<Lift>(true)) {
        auto* cabin = scene->FindObjectOfType<LiftCabin>(true);
        out["lift"] = {{"stop", lift->level}, {"accepting", lift->can},
                       {"cabinHeight", cabin ? cabin->transform().position().y : 0.0f}};
    }
    return out;
}

}  // namespace

void RegisterPropSteps() {
    ScenarioSteps::Register("expect-open", {"expect-open NAME yes|no", 2, 2, expectOpen});
    static const bool sectionAdded = [] {
        GameBoot::AddDumpSection("props", PropsSection);
        return true;
    }();
    (void)sectionAdded;
}

}  // namespace ocels
