#include "services/SocialGoogle.h"

#include "engine/core/Log.h"
#include "engine/core/Widgets.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/LocalGameServices.h"
#include "services/GameServicesIds.h"

#include <set>

namespace ocels {

namespace {
GameServices& services() { return GameServices::Current(); }
}  // namespace

void SocialGoogle::Awake() {
    // The time boards rank the shortest first; the local profile needs telling.
    namespace Ids = GameServicesIds;
    std::set<std::string> times;
    for (const auto* boards : {&Ids::kBestTimeMansion, &Ids::kBestTimeHospital, &Ids::kDoubleMansion, &Ids::kDoubleHospital})
        for (std::string_view b : *boards) times.emplace(b);
    LocalGameServices::Default().SetLowerIsBetter(std::move(times));
}

bool SocialGoogle::CheckAvailability() {
    if (services().IsAvailable()) return true;
    services().MakeAvailable([this](bool asked) {
        if (asked) return;
        Log::Warn("the game services cannot be made available");
        for (Button* b : {achievements, leaderboards})
            if (b) b->interactable = false;
    });
    return false;
}

void SocialGoogle::ConnectSilently(std::function<void(bool)> done) { services().SignInSilently(std::move(done)); }

void SocialGoogle::ConnectInteractive(std::function<void(bool)> done) { services().SignInInteractive(std::move(done)); }

bool SocialGoogle::IsSignedIn() { return services().SignedInAccount().has_value(); }

void SocialGoogle::ConnectIfNotConnected() {
    if (!isAvailable || IsSignedIn()) return;
    ConnectSilently([](bool ok) {
        if (!ok) Log::Info("game services: the silent sign-in did not succeed");
    });
}

void SocialGoogle::UnlockAchievement(std::string_view achievementId) {
    if (!IsSignedIn()) return ConnectIfNotConnected();
    services().UnlockAchievement(std::string(achievementId));
}

void SocialGoogle::SubmitScoreToLeadboard(std::string_view leaderboardName, std::int64_t score) {
    if (!IsSignedIn()) return ConnectIfNotConnected();
    services().SubmitScore(std::string(leaderboardName), score);
}

void SocialGoogle::ShowAchievements() {
    if (!IsSignedIn()) return ConnectIfNotConnected();
    if (!services().ShowAchievementsScreen([] {}) && openAchievementsWindow) openAchievementsWindow();
}

void SocialGoogle::ShowLeaderboards() {
    if (!IsSignedIn()) return ConnectIfNotConnected();
    if (!services().ShowLeaderboardsScreen([] {}) && openLeaderboardsWindow) openLeaderboardsWindow();
}

void SocialGoogle::Logout() {
    if (IsSignedIn()) services().SignOutAndRevoke();
}

}  // namespace ocels
