#include "game/ScoreDetails.h"

#include "engine/core/Localization.h"
#include "engine/core/Widgets.h"
#include "rules/GlobalState.h"

#include <algorithm>
#include <array>

namespace ocels {

namespace {

constexpr std::array<std::string_view, 4> kModeTerms{"Standard", "Endless", "trickOrTreat", "PixelMode"};
constexpr std::array<std::string_view, 5> kDifficultyTerms{"DifficultyCasual", "DifficultyEasy", "DifficultyNormal",
                                                           "DifficultyHard", "DifficultyNightmare"};

template <size_t N>
std::string Term(const std::array<std::string_view, N>& terms, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return std::to_string(index);
    return Localization::Get(terms[static_cast<size_t>(index)]);
}

}  // namespace

std::string ScoreDetails::Summary() {
    using G = GlobalState;
    std::string s = Localization::Get("Location") + ":\n" + Localization::Get("Mode") + ":" +
                    Term(kModeTerms, static_cast<int>(G::mode));
    if (G::mode == Mode::STANDARD || G::mode == Mode::PIXEL)
        s += "\n" + Localization::Get("DifficultyLevel") + ":" + Term(kDifficultyTerms, static_cast<int>(G::difficulty));
    if (G::enemy == Enemy::Double) s += "\n" + Localization::Get("DoubleEnemyModeName");
    return s;
}

std::optional<std::string_view> ScoreDetails::DisplayName(Level2 level) {
    switch (level) {
        case Level2::Mansion: return "Mansion";
        case Level2::Hospital:
        case Level2::HOSPITALv2: return "Hospital v2";
        case Level2::FOREST: return "Graveyard";
        case Level2::Factory: return "Castle Snow";
        case Level2::Schoolv2: return "School";
        case Level2::garge: return "Parking";
        case Level2::MonsterHospital: return "Monster Hospital";
        case Level2::MonsterCastle: return "Monster Castle";
        case Level2::DesertedForest: return "Deserted Forest";
        case Level2::OldVillage: return "Old Village";
        case Level2::SkullsVillage: return "Skulls Village";
        case Level2::TheNewHospital: return "The New Hospital";
        case Level2::MilitaryDistrict: return "Military District";
        case Level2::oldcity: return "Old City";
        default: return std::nullopt;  // Metro, School and Prison keep the scene's text
    }
}

void ScoreDetails::Start() {
    label = GetComponent<Text>();
    if (!label) return;
    label->text = Summary();
    // The summary starts at the top of its box (a text is centred in its box), and the
    // level's name sits on its first line, after "Location:".
    const float line = label->fontSize * 1.1f;
    const auto lines = static_cast<float>(std::count(label->text.begin(), label->text.end(), '\n') + 1);
    label->rect.height = line * lines;
    if (tex) {
        tex->rect.y = label->rect.y + (line - tex->rect.height) * 0.5f;
        tex->fontSize = label->fontSize;
    }
}

void ScoreDetails::Update() {
    if (!tex) return;
    if (auto name = DisplayName(GlobalState::level2)) tex->text = *name;
}

}  // namespace ocels
