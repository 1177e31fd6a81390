#pragma once
// The level's potions: when it starts, which colour is which kind (drawn anew each game),
// the legend icons that say so, how many bottles stay (20 at most) and what kind each is.
// Then every drink: a first potion starts its kind's effect; a second while one runs
// ends it and starts the effect of the pair (the running kind, the new one); a third
// ends that and starts the third's own effect. The countdown's end ends the effect.
#include "rules/CustomSingleton.h"

#include <memory>
#include <vector>

namespace ocels {

class Material;
class PotionEffect;

class PotionEffectManager : public CustomSingleton<PotionEffectManager> {
    OCELS_COMPONENT(PotionEffectManager)
public:
    static constexpr int kMostPotions = 20;

    // Set in the scene: the effect of each kind, and of each pair (running kind a, new
    // kind b) at b + a * basicEffectsCount.
    std::vector<PotionEffect*> basicEffects;
    std::vector<PotionEffect*> compoundEffects;
    int basicEffectsCount = 0;  // taken at start
    std::shared_ptr<Material> redBottle, greenBottle, redIcon, greenIcon;

    PotionEffect* currentEffect = nullptr;
    // The kind whose bottles are green in this game (drawn at start).
    int greenKind() const { return greenKind_; }

    // A potion of kind `potionId` was drunk (observer of POTION_CONSUMED).
    void msg_ActivatePotion(int potionId);
    // The countdown ran out (observer of COUNTDOWN_FINISHED).
    void msg_PotionExpired();

protected:
    void Start() override;

private:
    Task Activate(int p);
    PotionEffect* Follower(PotionEffect* running, int p) const;
    void SetOutLegend();
    void ThinOut();
    void DrawKinds();

    int greenKind_ = 0;
};

}  // namespace ocels
