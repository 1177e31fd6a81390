#include "app/runner/StoreSteps.h"

#include "app/runner/GameBoot.h"
#include "app/runner/ScenarioRunner.h"
#include "economy/CoinsManager.h"
#include "economy/Newskull2.h"
#include "economy/OwnedItems.h"
#include "economy/Store.h"
#include "economy/StoreManager.h"
#include "economy/newSkull.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/store/SaveFile.h"
#include "engine/store/SecurePrefs.h"
#include "game/AllLevel.h"
#include "game/MoneyBag.h"
#include "game/Newscore.h"
#include "game/Takeskull.h"
#include "menus/third.h"
#include "storage/StoredKeys.h"

#include <cmath>

namespace ocels {

namespace {

using Step = const ScenarioStep&;
using Result = std::optional<std::string>;

std::optional<bool> YesNo(const std::string& word) {
    if (word == "yes") return true;
    if (word == "no") return false;
    return std::nullopt;
}

std::optional<int> WholeNumber(const std::string& word) {
    float v;
    if (!ParseFloat(word, v) || v != std::floor(v) || std::fabs(v) > 1e7f) return std::nullopt;
    return static_cast<int>(v);
}

template <class T>
T* Named(StepContext& c, const std::string& name) {
    Scene* scene = c.engine.activeScene();
    GameObject* o = scene ? scene->Find(name) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

Result coins(Step s, StepContext& c) {
    auto n = WholeNumber(s.args[0]);
    if (!n || *n < 0) return "coins takes a whole number of 0 or more";
    SecurePrefs::SetInt(StoredKeys::COINS, *n);
    Scene* scene = c.engine.activeScene();
    if (auto* manager = scene ? scene->FindObjectOfType<CoinsManager>() : nullptr) manager->SetCoinsFromSnapshot(*n);
    c.runFrames(1);
    return std::nullopt;
}

Result turn(Step s, StepContext& c) {
    auto* carousel = Named<Carousel>(c, s.args[0]);
    if (!carousel) return "no active carousel named '" + s.args[0] + "'";
    auto i = WholeNumber(s.args[1]);
    if (!i || *i < 0 || *i >= static_cast<int>(carousel->items.size()))
        return "'" + s.args[0] + "' has entries 0 to " + std::to_string(carousel->items.size() - 1);
    carousel->SetIndex(*i);
    c.runFrames(1);
    return std::nullopt;
}

Result expectInteractable(Step s, StepContext& c) {
    auto* button = Named<Button>(c, s.args[0]);
    if (!button) return "no active button named '" + s.args[0] + "'";
    auto want = YesNo(s.args[1]);
    if (!want) return "expect-interactable takes yes or no";
    if (button->interactable != *want)
        return "button '" + s.args[0] + "' is " + (button->interactable ? "" : "not ") + "interactable";
    return std::nullopt;
}

Result expectOwned(Step s, StepContext&) {
    auto i = WholeNumber(s.args[0]);
    if (!i || *i < 0) return "expect-owned takes an owned-items index";
    auto want = YesNo(s.args[1]);
    if (!want) return "expect-owned takes yes or no";
    const bool owned = OwnedItems::Current().IsOwned(*i);
    if (owned != *want) return "owned-items entry " + s.args[0] + " is " + (owned ? "set" : "not set");
    return std::nullopt;
}

template <class T>
Result tapAll(StepContext& c, const char* what) {
    Scene* scene = c.engine.activeScene();
    if (!scene) return "no scene";
    auto all = scene->FindObjectsOfType<T>();
    if (all.empty()) return std::string("the level shows no ") + what;
    for (T* t : all) {
        t->TryInteract();
        c.runFrames(1);
    }
    return std::nullopt;
}

template <class T>
nlohmann::json Saved(const char* file) {
    auto v = SaveFile::Load<T>(file);
    return v ? nlohmann::json(*v) : nlohmann::json(nullptr);
}

nlohmann::json SavesSection(Engine&) {
    return {
        {"owned", Saved<std::vector<bool>>(StoreManager::kFile)},
        {"gems", Saved<int>(Store::kFile)},
        {"choice", Saved<std::vector<int>>(third::kChoiceFile)},
        {"days", Saved<std::vector<std::string>>(third::kDaysFile)},
        {"rizuziSkulls", Saved<std::vector<int>>(Newskull2::kFile)},
        {"charlieSkulls", Saved<std::vector<int>>(newSkull::kFile)},
        {"bestTimes", Saved<std::vector<float>>(Newscore::kFile)},
        {"music", Saved<float>(AllLevel::kFile)},
    };
}

}  // namespace

void RegisterStoreSteps() {
    ScenarioSteps::Register("coins", {"coins N", 1, 1, coins});
    ScenarioSteps::Register("turn", {"turn CAROUSEL INDEX", 2, 2, turn});
    ScenarioSteps::Register("expect-interactable", {"expect-interactable BUTTON yes|no", 2, 2, expectInteractable});
    ScenarioSteps::Register("expect-owned", {"expect-owned INDEX yes|no", 2, 2, expectOwned});
    ScenarioSteps::Register("collect-bags", {"collect-bags", 0, 0, [](Step, StepContext& c) { return tapAll<MoneyBag>(c, "money bags"); }});
    ScenarioSteps::Register("take-skulls", {"take-skulls", 0, 0, [](Step, StepContext& c) { return tapAll<Takeskull>(c, "skulls"); }});
    static const bool sectionAdded = [] {
        GameBoot::AddDumpSection("saves", SavesSection);
        return true;
    }();
    (void)sectionAdded;
}

}  // namespace ocels
