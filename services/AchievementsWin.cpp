#include "services/AchievementsWin.h"

#include "rules/GlobalState.h"
#include "services/GameServicesIds.h"
#include "services/SocialGoogle.h"

#include <cmath>

namespace ocels {

namespace Ids = GameServicesIds;
using G = GlobalState;

std::optional<std::int64_t> AchievementsWin::TimeScore(float seconds) {
    if (!(seconds > kShortestTime)) return std::nullopt;
    return static_cast<std::int64_t>(std::floor(seconds)) * 1000;
}

void AchievementsWin::SubmitTime(std::string_view board) {
    const auto score = TimeScore(G::gameTime);
    if (!score) return;
    SocialGoogle& social = SocialGoogle::Instance();
    if (*score <= kFastScore) social.UnlockAchievement(Ids::ACHIEVEMENT_FAST);
    social.SubmitScoreToLeadboard(board, *score);
}

void AchievementsWin::Start() {
    // The results screen comes only after a win, or at the end of an Endless game (the
    // transit screen has cleared gameWon by now).
    SocialGoogle& social = SocialGoogle::Instance();
    const bool sandbox = G::enemy == Enemy::Sandbox;
    // The menu's choice: a level played under another's rule tables still counts as itself.
    const bool mansion = G::level2 == Level2::Mansion;
    const size_t d = static_cast<size_t>(G::difficulty);

    if (!G::ocelUsed && G::mode != Mode::ENDLESS && !sandbox) social.UnlockAchievement(Ids::ACHIEVEMENT_WITHOUTOCELS);
    if (!G::wasChased && !sandbox) social.UnlockAchievement(Ids::ACHIEVEMENT_SHHH);
    if (G::enemy == Enemy::Double) {
        SubmitTime(mansion ? Ids::kDoubleMansion[d] : Ids::kDoubleHospital[d]);
        social.UnlockAchievement(Ids::ACHIEVEMENT_DOUBLE_ENEMY);
    }
    if (G::mode == Mode::ENDLESS) {
        social.SubmitScoreToLeadboard(Ids::LEADERBOARD_ENDLESS, G::collectedBags);
        return;
    }
    if (sandbox) return;
    SubmitTime(mansion ? Ids::kBestTimeMansion[d] : Ids::kBestTimeHospital[d]);
    social.UnlockAchievement(mansion ? Ids::kDifficultyMansion[d] : Ids::kDifficultyHospital[d]);
    if (G::mode == Mode::HALLOWEEN) {
        if (G::coinMultiplier > 1) social.UnlockAchievement(Ids::HALLOWEEN_MULTIPLIERS_1);
        if (G::coinMultiplier > 4) social.UnlockAchievement(Ids::HALLOWEEN_MULTIPLIERS_5);
        if (G::coinMultiplier > 9) social.UnlockAchievement(Ids::HALLOWEEN_MULTIPLIERS_10);
    }
}

}  // namespace ocels
