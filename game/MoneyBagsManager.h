#pragma once
// The bags of a level: how many the player must collect, which of the placed bags stay
// (a few per floor, chosen at random), the monster speed for the difficulty, the count
// of collected bags and the objective line. Once enough bags are in, the exit lets the
// player out; the third bag wakes the monster. In the Endless mode nothing lets the
// player out and the count is the score.
#include "engine/core/ObjectRef.h"
#include "rules/CustomSingleton.h"
#include "rules/Enumerations.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

class MoneyBagsManager : public CustomSingleton<MoneyBagsManager> {
    OCELS_COMPONENT(MoneyBagsManager)
public:
    // The monster's navigation speed forced from 3 s into the game, by difficulty.
    static constexpr std::array<float, 5> kSpeedByDifficulty{1.1f, 1.4f, 1.9f, 2.4f, 2.8f};
    static constexpr float kSpeedOverrideDelay = 3.0f;
    // The random spread: numbers drawn from 1 to 52, and how many pool bags each
    // difficulty switches on (list entries 0 .. n-1).
    static constexpr int kSpreadHighest = 52;
    static constexpr std::array<int, 5> kSpreadBagsByDifficulty{14, 19, 29, 34, 36};
    static constexpr float kSpreadDelay = 1.0f;
    // The bag that wakes the monster.
    static constexpr int kWakingBag = 3;

    int bagsToCollect = 0;           // set at start; a scene may preset it
    std::vector<ObjectRef> allenemy; // every "Enemy" object found at start
    bool ACTIVE = false;             // the speed override is running
    float speed = 0.0f;
    int bagsCollected = 0;
    bool canEscape = false;
    std::array<int, 3> bagsToActivate{};  // per-floor caps of this game
    int Rand = 0;                    // the last number the spread drew
    int Lenght = 6;                  // entries of `list` the spread fills; a scene may preset it
    std::vector<int> list;           // scene-provided indices into `array`
    std::vector<ObjectRef> array;    // scene-provided pool of bags
    // A level file names the pool instead: the children of this object, in order, become
    // `array` at start (when `array` is still empty).
    std::string poolName;

    // Counts one bag (observer of MONEY_BAG_FOUND).
    void CollectBag();
    // Whether enough bags are in to leave.
    bool CanEscape() const { return canEscape; }
    // Posts the objective line.
    void HowManyBagsLeft();

    // What a level scene's name says: the level whose rules it plays by and how many bags
    // it needs on `d` (nothing: the preset stays). Nothing at all for a name not listed.
    struct SceneRules {
        Level level;
        std::optional<int> bagsToCollect;
    };
    static std::optional<SceneRules> RulesForScene(std::string_view sceneName, Difficulty d);

protected:
    void Start() override;
    void Update() override;

private:
    Task StartSpeedOverride(float value);
    Task RandomSpread();
    // Leaves at most bagsToActivate[f] bags on each floor f, chosen at random.
    void ThinOutBags();
};

}  // namespace ocels
