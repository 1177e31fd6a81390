#include "services/AchievementsWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Widgets.h"
#include "engine/platform/GameServices.h"
#include "services/GameServicesIds.h"

#include <algorithm>

namespace ocels {

void AchievementsWindow::Open() {
    gameObject().SetActive(true);
    Refresh();
}

void AchievementsWindow::Refresh() {
    const std::vector<std::string> unlocked = GameServices::Current().UnlockedAchievements();
    int have = 0;
    const auto& ids = GameServicesIds::kAchievements;
    for (size_t i = 0; i < ids.size() && i < rows.size(); ++i) {
        const bool done = std::find(unlocked.begin(), unlocked.end(), ids[i]) != unlocked.end();
        have += done;
        if (!rows[i]) continue;
        rows[i]->text = (done ? "[x] " : "[ ] ") + Localization::Get(ids[i]);
        rows[i]->color = done ? glm::vec4{1.0f, 0.85f, 0.3f, 1.0f} : glm::vec4{0.6f, 0.6f, 0.6f, 1.0f};
    }
    if (summary) summary->text = std::to_string(have) + " / " + std::to_string(ids.size());
}

}  // namespace ocels
