/*
 * Turns an entry's data into what the cell shows. UpdateContent stores the entry, asks
 * ChooseLevelManager whether it is unlocked and sets padlock and label; LabelOf picks the wording
 * and also supplies carousel items to the level-choice window. Between fillings, an unlock message
 * can drop the padlock, and UpdatePosition shifts the picture from the place recorded in Start.
 */
#include "menus/LevelScrollViewCell.h"

#include "engine/core/Localization.h"
#include "engine/core/Widgets.h"
#include "menus/ChooseLevelManager.h"
#include "menus/ScreenBuilder.h"
#include "rules/Messages.h"

#include <array>
#include <utility>

namespace ocels {

namespace {
// What a monster entry reads: a localised term for the house monsters, its own name for the rest.
std::string MonsterLabel(std::string_view name) {
    // Names are matched exactly, letter case included: "RIZUZI" is found, "Rizuzi" is not.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> terms{{
        {"RIZUZI", "Rizuzi"}, {"charlie", "Charlie"}, {"dog", "GoodBoy"}, {"CUSTOM_RIZUZI", "RizuziYourself"},
        {"SANDBOX", "SandboxMode"}, {"doubleenemy", "DoubleEnemyModeName"},
    }};
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> fixed{{
        {"Witch", "Witch"}, {"sceleton", "Werewolf"}, {"Sorcerer", "Sorcerer"}, {"GhostW", "Ghost"},
        {"Scarecrow", "Scarecrow"}, {"Scorpion", "Scorpion"}, {"Rat", "Rat"}, {"Demon", "Demon"},
        {"Freak", "Freak"}, {"Ocel", "Ocel"}, {"lady", "Banshee"}, {"Doctor", "Blood Doctor"},
    }};
    // Localised terms are tried first, then the fixed texts: "sceleton" reads Werewolf. An
    // unlisted name gives an empty string.
    for (auto& [entry, term] : terms)
        if (entry == name) return Localization::Get(term);
    for (auto& [entry, text] : fixed)
        if (entry == name) return std::string(text);
    return {};
}

std::string ModeLabel(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> terms{{
        {"MODE_STANDARD", "Standard"}, {"endless", "Endless"}, {"trickortreat", "trickOrTreat"}, {"PIXEL", "PixelMode"},
    }};
    for (auto& [entry, term] : terms)
        if (entry == name) return Localization::Get(term);
    return {};
}
}  // namespace

void LevelScrollViewCell::Awake() {
    Observe<std::string>(Messages::PRODUCT_UNLOCKED, [this](const std::string& itemId) {
        // The coin price table's ids are not all the cells' names ("forest" is not "FOREST"):
        // only an exact match drops the padlock here; the next filling settles the rest.
        if (itemId == elemName) SetShown(padlock, false);
    });
}

void LevelScrollViewCell::Start() {
    // Records the resting place, so it must run before the first UpdatePosition; otherwise the
    // picture would be placed from 0 and that shifted place recorded as its rest.
    if (image) baseX_ = image->rect.x;
    UpdatePosition(0.0f);
}

void LevelScrollViewCell::UpdatePosition(float position) {
    scrollPosition = position;
    // Measured from the resting place, so repeated calls do not add up. With baseX_ 350 and width
    // 150, position 1 gives 500 and -0.5 gives 275.
    if (image) image->rect.x = baseX_ + position * image->rect.width;
}

void LevelScrollViewCell::UpdateContent(const LevelCellData& itemData) {
    if (image) {
        // An empty name leaves the sprite of the previous filling in place.
        if (!itemData.sprite.empty()) image->sprite = itemData.sprite;
        image->color = itemData.color;
    }
    elemId = itemData.elemId;
    elemName = itemData.elemName;
    contentType = itemData.contentType;
    switch (contentType) {
        case ContentType::Level: SetShown(padlock, !ChooseLevelManager::IsLevelUnlocked(elemName)); break;
        case ContentType::Enemy: SetShown(padlock, !ChooseLevelManager::IsEnemyUnlocked(elemName)); break;
        case ContentType::Mode: SetShown(padlock, !ChooseLevelManager::IsModeUnlocked(elemName)); break;
        // Leaves early, so neither padlock nor label changes.
        case ContentType::Difficulty: return;
    }
    // For a level this clears the label unless the entry is SCHOOL.
    if (label) label->text = LabelOf(contentType, elemName);
}

std::string LevelScrollViewCell::LabelOf(ContentType type, std::string_view name) {
    switch (type) {
        case ContentType::Level: return name == "SCHOOL" ? Localization::Get("moreLevelsComingSoon") : std::string();
        case ContentType::Enemy: return MonsterLabel(name);
        case ContentType::Mode: return ModeLabel(name);
        case ContentType::Difficulty: break;
    }
    return {};
}

}  // namespace ocels
