#include "game/Captions.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "menus/ScreenBuilder.h"
#include "monsters/MonsterRoster.h"
#include "rules/DesktopSettings.h"

#include <algorithm>

namespace ocels {

namespace {

bool IsMonsterVoice(std::string_view group) {
    for (const MonsterKind& k : MonsterRoster::Kinds())
        if (k.voiceGroup == group) return true;
    return group == "CustomRizuzi" || group == "Witch";
}

// The localisation term of what the sound is, or none.
const char* TermOf(const Voice& v) {
    if (v.kind != VoiceKind::Sound) return nullptr;
    if (IsMonsterVoice(v.group)) return "CaptionMonsterVoice";
    if (v.group == "Enemy") return "CaptionMonsterShout";
    if (v.group == "breathe") return "CaptionBreathing";
    if (v.group == "door" || (v.group == "fx" && v.variation == "doorSlam")) return "CaptionDoor";
    if (v.group == "fx" && v.variation == "telephonering") return "CaptionTelephone";
    if (v.group == "fx" && v.variation == "lightning") return "CaptionThunder";
    return nullptr;
}

// Where a sound at `at` is for a listener at `listener` facing `forward`, as a term.
const char* DirectionOf(const glm::vec3& at, const glm::vec3& listener, const glm::vec3& forward) {
    glm::vec3 to = at - listener;
    to.y = 0.0f;
    glm::vec3 f{forward.x, 0.0f, forward.z};
    // Close by (on the player: the kill, the breath) needs no direction.
    if (glm::length(to) < 1.0f || glm::length(f) < 1e-4f) return nullptr;
    to = glm::normalize(to);
    f = glm::normalize(f);
    const glm::vec3 right{f.z, 0.0f, -f.x};
    const float ahead = glm::dot(to, f);
    if (ahead > 0.7f) return "CaptionAhead";
    if (ahead < -0.7f) return "CaptionBehind";
    return glm::dot(to, right) > 0.0f ? "CaptionRight" : "CaptionLeft";
}

}  // namespace

std::string Captions::CaptionOf(const Voice& voice, const glm::vec3& listener, const glm::vec3& forward) {
    const char* term = TermOf(voice);
    if (!term) return {};
    std::string text = "[" + Localization::Get(term);
    if (voice.is3D)
        if (const char* where = DirectionOf(voice.position, listener, forward)) text += ", " + Localization::Get(where);
    return text + "]";
}

std::vector<std::string> Captions::Showing() const {
    std::vector<std::string> out;
    for (const auto& s : shown_) out.push_back(s.text);
    return out;
}

void Captions::Update() {
    const float now = Time::time();
    const bool on = DesktopSettings::Flag("captions");
    for (const Voice& v : Audio::Voices()) {
        if (v.id <= lastVoice_) continue;
        lastVoice_ = std::max(lastVoice_, v.id);
        if (!on) continue;
        std::string text = CaptionOf(v, Audio::listenerPosition(), Audio::listenerForward());
        if (text.empty()) continue;
        // A voice that repeats refreshes its line instead of filling the screen.
        std::erase_if(shown_, [&](const Shown& s) { return s.text == text; });
        shown_.push_back({std::move(text), now + kShowSeconds});
    }
    std::erase_if(shown_, [&](const Shown& s) { return !on || s.until <= now; });
    while (static_cast<int>(shown_.size()) > kLines) shown_.erase(shown_.begin());
    // Bottom-aligned: the newest line stands lowest.
    const size_t offset = lines.size() - std::min(lines.size(), shown_.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        Text* line = lines[i];
        if (!line) continue;
        const bool has = i >= offset;
        const std::string& text = has ? shown_[i - offset].text : std::string();
        if (line->gameObject().activeSelf() != has) line->gameObject().SetActive(has);
        if (line->text != text) line->text = text;
    }
}

Captions& Captions::AddTo(GameObject& parent) {
    GameObject& box = ScreenBuilder::AddChild(parent, "Captions");
    Captions& captions = box.AddComponent<Captions>();
    for (int i = 0; i < kLines; ++i) {
        Text& line = ScreenBuilder::AddText(box, "CaptionLine" + std::to_string(i),
                                            {460, 760.0f + 56.0f * static_cast<float>(i), 1000, 52}, 38);
        line.color = {1.0f, 0.95f, 0.8f, 1.0f};
        line.raycastTarget = false;
        line.gameObject().SetActive(false);
        captions.lines.push_back(&line);
    }
    return captions;
}

}  // namespace ocels
