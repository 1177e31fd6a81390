#pragma once
// The achievements window the menu shows when the game services have no screen of their
// own (the local profile): every achievement with whether it is unlocked.
#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

class Text;

class AchievementsWindow : public Component {
    OCELS_COMPONENT(AchievementsWindow)
public:
    // Set in the scene: one row per achievement, in the order of GameServicesIds::kAchievements.
    std::vector<Text*> rows;
    Text* summary = nullptr;  // "7 / 31"

    // Shows the window with what the signed-in account holds now.
    void Open();
    void Refresh();
};

}  // namespace ocels
