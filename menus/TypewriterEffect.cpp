#include "menus/TypewriterEffect.h"

#include "engine/core/MessageBus.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "rules/Messages.h"

namespace ocels {

namespace {
// The end of the UTF-8 character that starts at `i`.
size_t NextCharacter(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}
}  // namespace

void TypewriterEffect::OnEnable() {
    if (started_) return;
    started_ = true;
    if (!text) text = GetComponent<Text>();
    if (!text) return;
    fullText = text->text;
    text->text.clear();
}

void TypewriterEffect::Update() {
    if (finished_ || !text) return;
    elapsed_ += Time::deltaTime();
    const int due = static_cast<int>(elapsed_ * charactersPerSecond);
    size_t end = 0;
    for (int n = 0; n < due && end < fullText.size(); ++n) end = NextCharacter(fullText, end);
    if (end > shown_) {
        shown_ = end;
        text->text = fullText.substr(0, shown_);
    }
    if (shown_ >= fullText.size()) Finish();
}

void TypewriterEffect::Finish() {
    if (finished_) return;
    finished_ = true;
    shown_ = fullText.size();
    if (text) text->text = fullText;
    MessageBus::Post(Messages::TYPEWRITER_FINISHED);
}

}  // namespace ocels
