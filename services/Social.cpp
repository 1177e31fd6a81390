#include "services/Social.h"

#include "engine/core/MessageBus.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "services/SocialGoogle.h"

namespace ocels {

void Social::Awake() {
    Observe<bool>(Messages::SOCIAL_OPT_IN, [this](bool status) { OptIn(status); });
}

void Social::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (GlobalState::SocialNetworks()) Connect();
    else MessageBus::Post(Messages::SOCIAL_CONNECTION_STATUS, false);
}

void Social::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && GlobalState::SocialNetworks()) ConnectSilently();
}

void Social::Connect() {
    if (SocialGoogle::Instance().CheckAvailability() && GlobalState::SocialNetworks()) ConnectSilently();
}

void Social::ConnectSilently() {
    SocialGoogle::Instance().ConnectSilently([this](bool ok) {
        // The silent outcome is told first: the interactive sign-in's comes after it, also
        // when the services answer at once.
        Connected(ok);
        if (ok) return;
        SocialGoogle::Instance().ConnectInteractive([this](bool signedIn) {
            if (!signedIn) MessageBus::Post(Messages::SOCIAL_OPT_IN, false);
            Connected(signedIn);
        });
    });
}

void Social::Connected(bool status) { MessageBus::Post(Messages::SOCIAL_CONNECTION_STATUS, status); }

void Social::Logout() {
    SocialGoogle::Instance().Logout();
    MessageBus::Post(Messages::SOCIAL_CONNECTION_STATUS, false);
}

void Social::ShowAchievements() { SocialGoogle::Instance().ShowAchievements(); }
void Social::ShowLeaderboards() { SocialGoogle::Instance().ShowLeaderboards(); }

void Social::OptIn(bool status) {
    GlobalState::SetSocialNetworks(status);
    if (status) Connect();
    else Logout();
}

}  // namespace ocels
