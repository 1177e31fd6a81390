#include "game/MoneyBagsManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "monsters/FloorManager.h"
#include "rules/GameConfig.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "rules/Utils.h"
#include "services/CustomEvents.h"

#include <algorithm>
#include <string>

namespace ocels {

namespace {

size_t DifficultyIndex(Difficulty d) {
    return std::min<size_t>(static_cast<size_t>(d), MoneyBagsManager::kSpeedByDifficulty.size() - 1);
}

std::vector<ObjectRef> EnemyObjects(const Scene& scene) {
    std::vector<ObjectRef> out;
    for (GameObject* o : scene.FindGameObjectsWithTag("Enemy")) out.emplace_back(o);
    return out;
}

}  // namespace

std::optional<MoneyBagsManager::SceneRules> MoneyBagsManager::RulesForScene(std::string_view sceneName, Difficulty d) {
    // The scenes that share another level's rule rows: the hospitals, the castle, the
    // villages and the city all play by the Hospital tables.
    static constexpr std::string_view kHospitalFamily[] = {
        "Hospital",   "MonsterHospital", "MonsterCastle",    "DesertedForest", "OldVillage",
        "SkullsVillage", "TheNewHospital", "MilitaryDistrict", "oldcity"};
    static constexpr std::pair<std::string_view, Level> kOwnRows[] = {
        {"HOSPITALv2", Level::HOSPITALv2}, {"FOREST", Level::FOREST},     {"Factory", Level::Factory},
        {"Mansion", Level::Mansion},       {"Schoolv2", Level::Schoolv2}, {"garge", Level::garge}};
    static constexpr int kPrisonBags = 9;
    static constexpr int kSchoolEasyBags = 12;

    const int byDifficulty = GameConfig::GetBagsToCollect(d).value_or(0);
    if (sceneName == "School")
        return SceneRules{Level::School, d == Difficulty::Easy ? std::optional<int>(kSchoolEasyBags) : std::nullopt};
    if (sceneName == "Prison") return SceneRules{Level::Prison, kPrisonBags};
    for (auto name : kHospitalFamily)
        if (sceneName == name) return SceneRules{Level::Hospital, byDifficulty};
    for (auto& [name, level] : kOwnRows)
        if (sceneName == name) return SceneRules{level, byDifficulty};
    return std::nullopt;
}

void MoneyBagsManager::Start() {
    if (array.empty() && !poolName.empty()) {
        if (GameObject* pool = scene().FindIncludingInactive(poolName))
            for (Transform* child : pool->transform.children()) array.emplace_back(&child->gameObject());
        else
            Log::Warn("MoneyBagsManager: no bag pool named '" + poolName + "'");
    }
    allenemy = EnemyObjects(scene());
    StartCoroutine(StartSpeedOverride(kSpeedByDifficulty[DifficultyIndex(GlobalState::difficulty)]));
    StartCoroutine(RandomSpread());

    GlobalState::collectedBags = 0;
    Observe(Messages::MONEY_BAG_FOUND, [this] { CollectBag(); });

    const std::string& sceneName = scene().name();
    if (auto rules = RulesForScene(sceneName, GlobalState::difficulty)) {
        // The mapped level stays for the rest of the game: every later reader of the rule
        // tables sees it. The menu's choice is still in level2.
        GlobalState::level = rules->level;
        if (rules->bagsToCollect) bagsToCollect = *rules->bagsToCollect;
    }
    if (sceneName != "Prison") ThinOutBags();
    HowManyBagsLeft();
}

void MoneyBagsManager::ThinOutBags() {
    // The caps depend on the level and the difficulty alone. (Resolving the whole rule
    // record would also need a speed row for the monster, and a monster without one must
    // not leave every bag of the level in play.)
    auto caps = GameConfig::GetBagsToActivate(GlobalState::level, GlobalState::difficulty);
    if (!caps) return;  // a level with no row keeps all its bags
    std::copy(caps->begin(), caps->end(), bagsToActivate.begin());

    std::vector<GameObject*> bags = scene().FindGameObjectsWithTag("MoneyBag");
    Utils::Shuffle(bags);
    const int totalCap = bagsToActivate[0] + bagsToActivate[1] + bagsToActivate[2];
    int kept = 0;
    std::array<int, 3> perFloor{};
    FloorManager& floors = FloorManager::Instance();
    for (GameObject* bag : bags) {
        const int floor = std::clamp(floors.GetFloor(bag->transform.position()), 0, 2);
        if (kept < totalCap && perFloor[floor] < bagsToActivate[floor]) {
            ++perFloor[floor];
            ++kept;
        } else {
            bag->SetActive(false);
        }
    }
}

void MoneyBagsManager::HowManyBagsLeft() {
    std::string line;
    switch (GlobalState::mode) {
        case Mode::ENDLESS:
            line = Localization::Get("CollectedBags") + " " + std::to_string(bagsCollected);
            break;
        case Mode::HALLOWEEN:
            line = Localization::Get("CollectedTreats") + " " + std::to_string(bagsCollected) + "/" +
                   std::to_string(bagsToCollect);
            break;
        default:
            line = Localization::Get("CollectedBags") + " " + std::to_string(bagsCollected) + "/" +
                   std::to_string(bagsToCollect);
            break;
    }
    MessageBus::Post(Messages::OBJECTIVE, line);
}

void MoneyBagsManager::CollectBag() {
    ++bagsCollected;
    ++GlobalState::collectedBags;
    CustomEvents::SendEvent("Bag collected");
    Audio::PlaySound3DAtTransform("fx", transform(), "takeIt", 1.0f);
    if (GlobalState::mode != Mode::ENDLESS) {
        if (bagsCollected == kWakingBag) MessageBus::Post(Messages::MONSTER_ACTIVATED);
        if (bagsCollected == bagsToCollect) CustomEvents::SendEvent("All bags collected");
        if (bagsCollected >= bagsToCollect) {
            canEscape = true;
            MessageBus::Post(Messages::OBJECTIVE, Localization::Get("FindTheExitAndEscape"));
            return;
        }
    }
    HowManyBagsLeft();
}

void MoneyBagsManager::Update() {
    if (!ACTIVE) return;
    // Runs before the navigation step of the frame, so the agents always walk at this
    // speed whatever the monster's own logic set since the last frame.
    for (const ObjectRef& ref : allenemy) {
        GameObject* enemy = ref.get();
        if (!enemy) continue;
        if (auto* agent = enemy->GetComponent<NavMeshAgent>()) agent->speed = speed;
    }
}

Task MoneyBagsManager::StartSpeedOverride(float value) {
    co_await Utils::GetDelay(kSpeedOverrideDelay);
    speed = value;
    ACTIVE = true;
}

Task MoneyBagsManager::RandomSpread() {
    // Only scenes that hand over a list and a pool of bags use the spread.
    if (list.empty()) co_return;
    // Entry 0 keeps the scene's value; the rest get distinct numbers. The scene's data may
    // be short: the spread never reads or writes past the list or the pool.
    const int filled = std::min<int>(Lenght, static_cast<int>(list.size()));
    for (int i = 1; i < filled; ++i) {
        bool anyFree = false;
        for (int n = 1; n <= kSpreadHighest && !anyFree; ++n)
            anyFree = std::find(list.begin(), list.end(), n) == list.end();
        if (!anyFree) {
            Log::Warn("MoneyBagsManager: the spread list has no free number left at entry " + std::to_string(i));
            break;
        }
        int drawn;
        do drawn = Random::Range(1, kSpreadHighest + 1);
        while (std::find(list.begin(), list.end(), drawn) != list.end());
        list[static_cast<size_t>(i)] = drawn;
        Rand = drawn;
    }
    co_await Utils::GetDelay(kSpreadDelay);
    const int count = kSpreadBagsByDifficulty[DifficultyIndex(GlobalState::difficulty)];
    for (int k = 0; k < count; ++k) {
        if (k >= static_cast<int>(list.size())) {
            Log::Warn("MoneyBagsManager: the spread list is shorter than " + std::to_string(count));
            break;
        }
        const int index = list[static_cast<size_t>(k)];
        if (index < 0 || index >= static_cast<int>(array.size())) continue;
        if (GameObject* bag = array[static_cast<size_t>(index)].get()) bag->SetActive(true);
    }
}

}  // namespace ocels
