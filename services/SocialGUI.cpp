#include "services/SocialGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Widgets.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void SocialGUI::Awake() {
    Observe<bool>(Messages::SOCIAL_CONNECTION_STATUS, [this](bool flag) { UpdateGUI(flag); });
    Observe<bool>(Messages::SOCIAL_OPT_IN, [this](bool flag) {
        // A refused sign-in opts the player out: the buttons offer to opt in again.
        isOptIn = flag;
        UpdateGUI(flag);
    });
}

void SocialGUI::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    isOptIn = GlobalState::SocialNetworks();
    ShowOptButtons();
}

void SocialGUI::UpdateGUI(bool flag) {
    for (Button* b : socialButtons)
        if (b) b->interactable = flag;
    if (errorLabel) errorLabel->text = flag ? std::string() : Localization::Get("GameServicesRequired");
    ShowOptButtons();
}

void SocialGUI::OptIn(bool status) {
    isOptIn = status;
    MessageBus::Post(Messages::SOCIAL_OPT_IN, isOptIn);
}

void SocialGUI::ShowOptButtons() {
    if (optOutButton) optOutButton->SetActive(isOptIn);
    if (optInButton) optInButton->SetActive(!isOptIn);
}

}  // namespace ocels
