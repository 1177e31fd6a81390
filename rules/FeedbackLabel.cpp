#include "rules/FeedbackLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "rules/Messages.h"

namespace ocels {

void FeedbackLabel::Awake() {
    Observe<std::string>(Messages::FEEDBACK_LABEL, [this](const std::string& text) { Show(text); });
}

void FeedbackLabel::Show(const std::string& text) {
    isActive = true;
    if (textField) textField->text = text;
    startTime = Time::time();
    if (background) background->SetActive(true);
}

void FeedbackLabel::Update() {
    if (!isActive || Time::time() - startTime <= kShowSeconds) return;
    isActive = false;
    if (textField) textField->text.clear();
    if (background) background->SetActive(false);
}

}  // namespace ocels
