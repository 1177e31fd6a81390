#include "monsters/MonstersVoiceLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "rules/Messages.h"

namespace ocels {

void MonstersVoiceLabel::Awake() {
    Observe<std::string>(Messages::MONSTERS_VOICE, [this](const std::string& line) { Show(line); });
}

void MonstersVoiceLabel::Show(const std::string& line) {
    if (textField) textField->text = line;
    if (background) background->SetActive(true);
    isShown = true;
    startTime = Time::time();
    // The monster view opening or closing takes the line away.
    ghostVision_ = Subscription(MessageBus::AddListener<bool>(Messages::GHOST_VISION, [this](bool on) {
        Hide();
        isShown = on;
        ghostVision_.Reset();
    }));
}

void MonstersVoiceLabel::Hide() {
    if (textField) textField->text.clear();
    if (background) background->SetActive(false);
}

void MonstersVoiceLabel::Update() {
    if (!isShown || Time::time() - startTime <= kShowSeconds) return;
    Hide();
    isShown = false;
}

}  // namespace ocels
