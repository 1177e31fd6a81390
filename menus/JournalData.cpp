#include "menus/JournalData.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Scene.h"
#include "rules/Messages.h"
#include "storage/PlayerPrefz.h"
#include "storage/StoredKeys.h"

#include <array>

namespace ocels {

namespace {

// Pictures by the group an entry belongs to: the journal draws each as a coloured card.
std::string PictureOf(std::string_view name) {
    if (name.starts_with("RIZUZI")) return "journal_rizuzi";
    if (name.starts_with("CHARLIE")) return "journal_charlie";
    if (name.starts_with("GOOD_BOY")) return "journal_dog";
    if (name.starts_with("POTION")) return "journal_potion";
    if (name.starts_with("PERSONAL_NOTE") || name.find("_BAG_") != std::string_view::npos)
        return "journal_voice";
    return "journal_note";
}

const std::array<JournalData, kJournalEntries>& Table() {
    static const std::array<JournalData, kJournalEntries> table = [] {
        std::array<JournalData, kJournalEntries> t;
        for (int i = 0; i < kJournalEntries; ++i) {
            const auto id = static_cast<JournalEntryId>(i);
            const std::string n = ToString(id);
            t[static_cast<size_t>(i)] = JournalData(id, PictureOf(n), "JournalTitle_" + n, "JournalText_" + n);
        }
        return t;
    }();
    return table;
}

}  // namespace

const JournalData& JournalData::Of(JournalEntryId id) {
    const int i = static_cast<int>(id);
    return Table()[static_cast<size_t>(i >= 0 && i < kJournalEntries ? i : 0)];
}

const JournalData* JournalData::Named(std::string_view name) {
    auto id = ParseEnum<JournalEntryId>(name);
    return id ? &Of(*id) : nullptr;
}

std::string JournalData::playerPrefsKey() const { return StoredKeys::JournalKey(name()); }

bool JournalData::IsUnlocked() const { return PlayerPrefz::GetBool(playerPrefsKey(), false); }

void JournalData::Unlock() const {
    PlayerPrefz::SetBool(playerPrefsKey(), true);
    MessageBus::Post(Messages::JOURNAL_ENTRY_UNLOCKED, name());
    Scene* scene = Engine::Exists() ? Engine::Current().activeScene() : nullptr;
    if (GameObject* player = scene ? scene->FindWithTag("Player") : nullptr)
        Audio::PlaySound3DAtTransform("fx", player->transform, "paper", 0.5f);
    else
        Audio::PlaySound("fx", "paper", 0.5f);
}

std::string JournalData::GetShortText() const { return Localization::Get(shortContent); }
std::string JournalData::GetLongText() const { return Localization::Get(longContent); }

}  // namespace ocels
