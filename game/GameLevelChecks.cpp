#include "game/GameLevelChecks.h"

#include "engine/level/LevelKinds.h"
#include "game/MoneyBagsManager.h"
#include "rules/GameConfig.h"
#include "rules/EnumNames.h"

#include <algorithm>
#include <array>
#include <string>

namespace ocels {

namespace {

constexpr Difficulty kDifficulties[] = {Difficulty::Casual, Difficulty::Easy, Difficulty::Normal, Difficulty::Hard,
                                        Difficulty::Nightmare};
// At the start at most 20 bottles stay, so a level offers at least that many places.
constexpr size_t kPotionPlaces = 20;
// The ocel manager's list names pickups 0 to 24 of the pool.
constexpr size_t kOcelPool = 25;
constexpr size_t kPortals = 2;
constexpr size_t kSkulls = 4;
// A running pumpkin flees to a node more than this far above or below the player.
constexpr float kPumpkinRise = 1.0f;

void Fail(std::vector<LevelError>& errors, const LevelSource& at, const std::string& message) {
    errors.push_back({at.file, at.line, message});
}

// The height an object stands at in the world: its own, on top of its parents'.
float WorldHeight(const LevelData& d, const LevelObject& o) {
    float y = o.position.y;
    const LevelObject* at = &o;
    for (int depth = 0; depth < 64 && !at->parent.empty(); ++depth) {
        at = d.FindObject(at->parent);
        if (!at) break;
        y += at->position.y;
    }
    return y;
}

// As the floor service counts it: below floor1 is floor 0, below floor2 floor 1.
int FloorOf(const LevelData& d, float y) {
    const glm::vec2 f = d.floors.value_or(glm::vec2(0.0f));
    return y < f.x ? 0 : y < f.y ? 1 : 2;
}

size_t CountKind(const LevelData& d, const char* kind) {
    return static_cast<size_t>(
        std::count_if(d.objects.begin(), d.objects.end(), [kind](const LevelObject& o) { return o.kind == kind; }));
}

const LevelObject* FirstOfKind(const LevelData& d, const char* kind) {
    for (const auto& o : d.objects)
        if (o.kind == kind) return &o;
    return nullptr;
}

void CheckBags(const LevelData& d, std::vector<LevelError>& errors) {
    std::array<int, 3> perFloor{};
    int total = 0;
    for (const LevelObject* bag : d.ObjectsWithTag("MoneyBag")) {
        // Bags of the random spread's pool start switched off: the thinning never sees them.
        if (!bag->active) continue;
        ++perFloor[static_cast<size_t>(FloorOf(d, WorldHeight(d, *bag)))];
        ++total;
    }
    auto rules = MoneyBagsManager::RulesForScene(d.name, Difficulty::Normal);
    const auto& caps = GameConfig::bagsToActivateConfig();
    if (rules && d.name != "Prison" && caps.count(rules->level)) {
        // Thinned per floor: each floor needs the most that any difficulty keeps there.
        for (size_t floor = 0; floor < 3; ++floor) {
            int most = 0;
            for (const auto& [difficulty, row] : caps.at(rules->level)) most = std::max(most, row[floor]);
            if (perFloor[floor] < most)
                Fail(errors, d.nameSource,
                     "floor " + std::to_string(floor) + " has " + std::to_string(perFloor[floor]) +
                         " bag places, and scene '" + d.name + "' keeps up to " + std::to_string(most) +
                         " there (" + ToString(rules->level) + "'s rules): place at least " + std::to_string(most));
        }
        return;
    }
    // Every bag stays: the level needs as many as the hardest difficulty asks for.
    int most = 0;
    for (Difficulty difficulty : kDifficulties)
        if (auto r = MoneyBagsManager::RulesForScene(d.name, difficulty); r && r->bagsToCollect)
            most = std::max(most, *r->bagsToCollect);
    if (total < most)
        Fail(errors, d.nameSource,
             "scene '" + d.name + "' keeps every bag and asks for up to " + std::to_string(most) + "; the level has " +
                 std::to_string(total) + " bag places");
}

void CheckAtLeast(const LevelData& d, std::vector<LevelError>& errors, size_t have, size_t need,
                  const std::string& what) {
    if (have < need)
        Fail(errors, d.nameSource,
             "a level needs " + what + ": at least " + std::to_string(need) + ", this one has " + std::to_string(have));
}

void CheckLevel(const LevelData& d, std::vector<LevelError>& errors) {
    if (!MoneyBagsManager::RulesForScene(d.name, Difficulty::Normal)) return;
    CheckBags(d, errors);
    CheckAtLeast(d, errors, d.ObjectsWithTag("Potion").size(), kPotionPlaces, "potion places (Potion)");
    CheckAtLeast(d, errors, d.ObjectsWithTag("Potion0").size(), 1, "a potion legend (PotionIcon tagged Potion0 and Potion1)");
    CheckAtLeast(d, errors, CountKind(d, "Ocel"), kOcelPool, "ocels for the pool (Ocel)");
    CheckAtLeast(d, errors, CountKind(d, "OcelsManager"), 1, "an ocel manager (OcelsManager)");
    CheckAtLeast(d, errors, CountKind(d, "ExitDoor"), 1, "an exit (ExitDoor)");
    CheckAtLeast(d, errors, d.ObjectsWithTag("StartingPosition").size(), 1, "a starting position (StartingPosition)");
    CheckAtLeast(d, errors, CountKind(d, "CharliePortal"), kPortals, "portals (CharliePortal)");
    CheckAtLeast(d, errors, CountKind(d, "Skull"), kSkulls, "the four skulls, two pairs (Skull)");
    CheckAtLeast(d, errors, CountKind(d, "SkullPlacer"), 1, "a skull placer (SkullPlacer)");
    CheckAtLeast(d, errors, CountKind(d, "Meat"), 1, "meat for the dog (Meat)");
    CheckAtLeast(d, errors, CountKind(d, "MeatManager"), 1, "a meat manager (MeatManager)");
    CheckAtLeast(d, errors, CountKind(d, "RunningPumpkin"), 1, "a running pumpkin (RunningPumpkin)");
    CheckAtLeast(d, errors, CountKind(d, "HalloweenManager"), 1, "a Halloween manager (HalloweenManager)");
    CheckAtLeast(d, errors, d.ObjectsWithTag("Halloween").size(), 1, "a Halloween decoration (tagged Halloween)");

    // A pumpkin runs to a node well above or below the player: nodes on one level only
    // leave it nowhere to go.
    const auto nodes = d.ObjectsWithTag("node");
    float low = 0.0f, high = 0.0f;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const float y = WorldHeight(d, *nodes[i]);
        low = i == 0 ? y : std::min(low, y);
        high = i == 0 ? y : std::max(high, y);
    }
    if (nodes.empty() || high - low <= kPumpkinRise)
        Fail(errors, nodes.empty() ? d.nameSource : nodes.front()->source,
             "a level needs patrol points (node) more than 1 m apart in height, on two floors or more; this one's "
             "lie within " + std::to_string(static_cast<int>((high - low) * 100.0f)) + " cm");

    // The placer names the skulls it shows; each must be a skull of the level.
    if (const LevelObject* placer = FirstOfKind(d, "SkullPlacer"))
        for (const char* key : {"charlie", "rizuzi", "charlie2", "rizuzi2"}) {
            const std::string name = placer->Property(key);
            const LevelObject* skull = name.empty() ? nullptr : d.FindObject(name);
            if (!skull || skull->kind != "Skull")
                Fail(errors, placer->source, std::string(key) + "=" + name + " names no Skull of the level");
        }
}

}  // namespace

void GameLevelChecks::Register() { LevelKinds::RegisterCheck("game", CheckLevel); }

}  // namespace ocels
