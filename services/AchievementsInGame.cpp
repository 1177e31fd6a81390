#include "services/AchievementsInGame.h"

#include "engine/store/PlayerPrefs.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "services/GameServicesIds.h"
#include "services/SocialGoogle.h"
#include "storage/StoredKeys.h"

namespace ocels {

namespace Ids = GameServicesIds;

void AchievementsInGame::Start() {
    if (GlobalState::enemy == Enemy::Sandbox) return;
    // The cloak and bag-vision effects are posted again when they wear off; only their
    // start is a potion taking effect.
    Observe(Messages::EXTRA_OCELS_EFFECT, [this] { PotionTookEffect(extraOcels, Ids::ACHIEVEMENT_EXTRA_OCELS); });
    Observe<bool>(Messages::SPRINT_EFFECT, [this](bool on) {
        if (on) PotionTookEffect(sprint, Ids::ACHIEVEMENT_SPRINT_EFFECT);
    });
    Observe<bool>(Messages::BAGS_VISION_EFFECT, [this](bool on) {
        if (on) PotionTookEffect(moneyBags, Ids::ACHIEVEMENT_MONEY_BAGS_VISION);
    });
    Observe<bool>(Messages::CLOAK_EFFECT, [this](bool on) {
        if (on) PotionTookEffect(cloak, Ids::ACHIEVEMENT_CLOAK_EFFECT);
    });
    Observe(Messages::DEATH, [this] { Died(); });
    Observe(Messages::ALL_OCELS_COLLECTED, [] { Report(Ids::ACHIEVEMENT_ALLOCELS); });
    Observe(Messages::MEAT_CONSUMED, [this] {
        if (alreadyHasGoodBoy) return;
        alreadyHasGoodBoy = true;
        Report(Ids::ACHIEVEMENT_GOOD_BOY);
    });
    Observe<bool>(Messages::CHASE, [](bool) { GlobalState::wasChased = true; });
    Observe(Messages::MAP_FRAGMENT_DISCOVERED, [this] {
        if (counter++ == kFragmentsForExplorer - 1) Report(Ids::ACHIEVEMENT_EXPLORER);
    });
    Observe(Messages::PORTRAITS_MINIGAME_SOLVED, [] { Report(Ids::ACHIEVEMENT_SECRET_ROOM); });
    Observe(Messages::ACHIEVEMENT_SO_CLOSE, [] { Report(Ids::ACHIEVEMENT_SO_CLOSE); });
}

void AchievementsInGame::PotionTookEffect(bool& kindFlag, std::string_view achievement) {
    kindFlag = true;
    if (extraOcels && sprint && moneyBags && cloak) Report(Ids::ACHIEVEMENT_ALL_POTIONS);
    switch (potionsCounter++) {
        case 9: Report(Ids::ACHIEVEMENT_10_POTIONS); break;
        case 29: Report(Ids::ACHIEVEMENT_30_POTIONS); break;
        case 49: Report(Ids::ACHIEVEMENT_50_POTIONS); break;
        default: break;
    }
    Report(achievement);
}

void AchievementsInGame::Died() {
    int persistent = PlayerPrefs::GetInt(StoredKeys::Persistent, 0);
    if (persistent < kPersistentFull) {
        persistent += kPersistentStep;
        PlayerPrefs::SetInt(StoredKeys::Persistent, persistent);
    }
    if (persistent == kPersistentFull) Report(Ids::ACHIEVEMENT_PERSISTENT);
}

void AchievementsInGame::Report(std::string_view achievement) { SocialGoogle::Instance().UnlockAchievement(achievement); }

}  // namespace ocels
