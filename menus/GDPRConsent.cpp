#include "menus/GDPRConsent.h"

#include "economy/AdsManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/PermissionService.h"
#include "engine/store/PlayerPrefs.h"
#include "menus/ScreenBuilder.h"
#include "rules/GlobalState.h"
#include "services/CustomEvents.h"
#include "storage/PlayerPrefz.h"
#include "storage/StoredKeys.h"

namespace ocels {

namespace K = StoredKeys;

std::string GDPRConsent::CohortDate() {
    const std::tm t = Clock::LocalNow();
    return std::to_string(t.tm_year + 1900) + "-" + std::to_string(t.tm_mon + 1) + "-" + std::to_string(t.tm_mday);
}

bool GDPRConsent::TakeOnceupdate() {
    const bool was = Onceupdate;
    Onceupdate = false;
    return was;
}

void GDPRConsent::ShowWebPrivacyPolicy() {
    // A desktop has no browser hand-off yet; the address goes to the log for the player to open.
    Log::Info("privacy policy: " + PrivacyPolicy);
}

void GDPRConsent::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    // Answered before: nothing to ask. The next scene is chosen once the rest below has
    // settled whether this is a returning player, so a returning launch is never taken for
    // a first run on its way to the menu.
    const bool answered = PlayerPrefs::GetInt(K::GDPRfirst, 0) == 1;
    if (answered) SetShown(gdprCanvas, false);

    PermissionService& permissions = PermissionService::Current();
    if (!permissions.HasPermission(Permission::ExternalStorageWrite) &&
        !PlayerPrefz::GetBool(K::LOCATION_PERMISSION_ASKED, false)) {
        PlayerPrefz::SetBool(K::LOCATION_PERMISSION_ASKED, true);
        permissions.RequestPermission(Permission::ExternalStorageWrite);  // the answer is not used
    }

    SetShown(gdprCanvas, false);
    GlobalState::playCounter = PlayerPrefs::GetInt(K::PLAY_COUNTER, 0);

    if (PlayerPrefs::HasKey(K::GDPRConsentAppodeal)) {
        AdsManager::Init();
        GlobalState::playingFirstTime = false;
        CustomEvents::SendEvent("Game started", {"First time", false});
        NextScene();
        return;
    }

    CustomEvents::SendEvent("Game started", {"First time", true});
    GlobalState::playingFirstTime = true;
    GlobalState::inLevel = true;
    // A new install keeps its tutorial ahead of it, even if the first game is left before
    // the house is reached (without the key a later launch takes it for an older player's).
    if (!PlayerPrefs::HasKey(K::TUTORIAL_FINISHED)) GlobalState::SetTutorialFinished(false);
    if (PlayerPrefs::GetString(K::COHORTDT).empty()) {
        PlayerPrefs::SetString(K::COHORTDT, CohortDate());
        PlayerPrefs::SetInt(K::COHORTID, Random::Range(1, 65));
    }
    if (answered) {
        NextScene();
        return;
    }
    SetShown(gdprCanvas, true);
}

void GDPRConsent::GDPRAppodealAgreeOrDisagree(bool agreed) {
    if (gone_) return;
    PlayerPrefs::SetInt(K::GDPRConsentAppodeal, agreed ? 1 : 0);
    AdsManager::Init();
    CustomEvents::SendEvent(agreed ? "GDPR - Agree" : "GDPR - Disagree");
    PlayerPrefs::SetInt(K::GDPRfirst, 1);
    gone_ = true;
    // The first game is played on the Prison level, through the transit screen.
    GlobalState::level = Level::Prison;
    GlobalState::level2 = Level2::Prison;
    Engine::Current().LoadScene("PostGameAd");
}

void GDPRConsent::NextScene() {
    gone_ = true;
    if (!GlobalState::playingFirstTime) {
        Engine::Current().LoadScene("MenuLoader");
        return;
    }
    Onceupdate = true;
    GlobalState::level = Level::Prison;
    GlobalState::level2 = Level2::Prison;
    Engine::Current().LoadScene("PostGameAd");
}

}  // namespace ocels
