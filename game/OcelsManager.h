#pragma once
// The player's stock of ocels in a level: where the pickups come out (a tier per
// difficulty, partly drawn at random), every find, the extra-ocels potion's five, the
// spends of the monster view and the rewarded refill. The stock is 0 one second after the
// level starts, whatever happened before.
#include "rules/CustomSingleton.h"

#include <array>
#include <string>
#include <vector>

namespace ocels {

class Text;

class OcelsManager : public CustomSingleton<OcelsManager> {
    OCELS_COMPONENT(OcelsManager)
public:
    static constexpr int kOcelsToCollect = 12;
    // Pickups are drawn from array[1] to array[kHighestDrawn].
    static constexpr int kHighestDrawn = 24;
    static constexpr int kPotionOcels = 5;
    static constexpr int kRewardedOcels = 3;
    static constexpr float kResetDelay = 1.0f;
    static constexpr float kPlacementDelay = 1.0f;
    static constexpr float kFindVolume = 0.45f;
    // The last slot of `list` each tier reaches, tier 1 (Nightmare) to tier 5 (Casual):
    // tier 1 places nothing, tier 2 slots 0-1, tier 3 up to 10, tier 4 up to 13, tier 5 up to 15.
    static constexpr std::array<int, 5> kTierLastSlot{-1, 1, 10, 13, 15};
    // The smallest `list` the tiers can read.
    static constexpr size_t kListSize = 16;

    int ocelsAvailable = 0;
    Text* EEE = nullptr;                  // set in the scene: the counter text reset to "0"
    int ocelsToCollect = kOcelsToCollect;
    int ocelsCollected = 0;
    bool firstUseOfOcel = true;
    int ocelsCounter = 0;                 // ocels spent in this level
    std::vector<GameObject*> array;       // set in the scene: the pickups, inactive
    int Rand = 0;                         // the last draw
    int Lenght = 6;                       // set in the scene: slots 1 .. Lenght-1 are drawn
    std::vector<int> list;                // set in the scene: indices into `array`
    // A level file names the pool instead: the children of this object, in order, become
    // `array` when it is still empty.
    std::string poolName;

    // A pickup was found (observer of OCEL_FOUND).
    void AddOcel();
    // The extra-ocels potion (observer of EXTRA_OCELS_EFFECT).
    void ExtraOcelsEffect();
    // Spends one ocel.
    void UseOcel();
    int GetAvailableOcels() const { return ocelsAvailable; }
    // The offer window's reward: the stock becomes 3.
    void AddRewardedOcels() { ocelsAvailable = kRewardedOcels; }
    void AddRewardedOcels2() { ocelsAvailable = 0; }
    // Draws slots 1 .. Lenght-1 of `list`, each different from every number in the list.
    void spreadmoney();
    // Activates the pickups of tier `i` and below.
    void ba(int i);
    // The tier of a difficulty: 5 for Casual down to 1 for Nightmare.
    static int TierOf(int difficulty);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Task ResetStock();
    Task Placement();
    void TakePool();
    void PlayOcelSound(float volume);

    bool placed_ = false;
};

}  // namespace ocels
