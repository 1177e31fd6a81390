#pragma once
// Watches a running game for the achievements earned during it: each potion kind taking
// effect, the potion counts, all ocels, the dog eating, the map fragments, the portraits
// puzzle, the narrow escape, and the deaths counted over all games. Does nothing in a
// Sandbox game. Also notes for the results screen whether the monster ever chased.
#include "engine/core/Component.h"

#include <string_view>

namespace ocels {

class AchievementsInGame : public Component {
    OCELS_COMPONENT(AchievementsInGame)
public:
    static constexpr int kPersistentStep = 10;
    static constexpr int kPersistentFull = 100;
    static constexpr int kFragmentsForExplorer = 23;

    // Potion kinds that took effect in this game.
    bool extraOcels = false;
    bool sprint = false;
    bool moneyBags = false;
    bool cloak = false;
    int potionsCounter = 0;
    bool alreadyHasGoodBoy = false;
    int counter = 0;  // map fragments discovered

protected:
    void Start() override;

private:
    void PotionTookEffect(bool& kindFlag, std::string_view achievement);
    void Died();
    static void Report(std::string_view achievement);
};

}  // namespace ocels
