#include "engine/platform/LocalGameServices.h"

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/platform/Toast.h"
#include "engine/store/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ocels {

namespace {

using nlohmann::json;

// A stored JSON value, or `fallback` when the key is missing or damaged (logged).
json ReadJson(const char* key, json fallback) {
    const std::string text = PlayerPrefs::GetString(key);
    if (text.empty()) return fallback;
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded() || value.type() != fallback.type()) {
        Log::Warn(std::string("the stored ") + key + " cannot be read; it starts again empty");
        return fallback;
    }
    return value;
}

}  // namespace

void LocalGameServices::SignInSilently(Result done) { done(SignedInAccount().has_value()); }

void LocalGameServices::SignInInteractive(Result done) {
    if (!SignedInAccount()) PlayerPrefs::SetString(kProfileKey, kProfileName);
    done(true);
}

std::optional<std::string> LocalGameServices::SignedInAccount() {
    std::string name = PlayerPrefs::GetString(kProfileKey);
    if (name.empty()) return std::nullopt;
    return name;
}

void LocalGameServices::SignOutAndRevoke() { PlayerPrefs::DeleteKey(kProfileKey); }

std::string LocalGameServices::ToastText(const std::string& id) {
    return Localization::Get("AchievementUnlocked") + ": " + (Localization::Has(id) ? Localization::Get(id) : id);
}

void LocalGameServices::UnlockAchievement(const std::string& id) {
    if (!SignedInAccount() || id.empty()) return;
    json unlocked = ReadJson(kAchievementsKey, json::array());
    for (const auto& have : unlocked)
        if (have.is_string() && have.get<std::string>() == id) return;  // once is enough
    unlocked.push_back(id);
    PlayerPrefs::SetString(kAchievementsKey, unlocked.dump());
    Toast::Show(ToastText(id));
}

void LocalGameServices::SubmitScore(const std::string& leaderboard, std::int64_t score) {
    const auto account = SignedInAccount();
    if (!account || leaderboard.empty()) return;
    json boards = ReadJson(kLeaderboardsKey, json::object());
    std::vector<LeaderboardEntry> entries = Leaderboard(leaderboard);
    entries.push_back({*account, score});
    const bool lower = lowerIsBetter_.count(leaderboard) > 0;
    std::stable_sort(entries.begin(), entries.end(), [lower](const LeaderboardEntry& a, const LeaderboardEntry& b) {
        return lower ? a.score < b.score : a.score > b.score;
    });
    if (entries.size() > kEntriesKept) entries.resize(kEntriesKept);
    json list = json::array();
    for (const auto& e : entries) list.push_back({{"player", e.player}, {"score", e.score}});
    boards[leaderboard] = std::move(list);
    PlayerPrefs::SetString(kLeaderboardsKey, boards.dump());
}

std::vector<std::string> LocalGameServices::UnlockedAchievements() {
    std::vector<std::string> ids;
    for (const auto& id : ReadJson(kAchievementsKey, json::array()))
        if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

std::vector<LeaderboardEntry> LocalGameServices::Leaderboard(const std::string& leaderboard) {
    std::vector<LeaderboardEntry> entries;
    const json boards = ReadJson(kLeaderboardsKey, json::object());
    auto it = boards.find(leaderboard);
    if (it == boards.end() || !it->is_array()) return entries;
    for (const auto& e : *it)
        if (e.is_object() && e.value("score", json()).is_number_integer())
            entries.push_back({e.value("player", std::string()), e["score"].get<std::int64_t>()});
    return entries;
}

namespace {
GameServices* s_services = nullptr;
}  // namespace

LocalGameServices& LocalGameServices::Default() {
    static LocalGameServices local;
    return local;
}

GameServices& GameServices::Current() { return s_services ? *s_services : LocalGameServices::Default(); }

void GameServices::SetCurrent(GameServices* services) { s_services = services; }
GameServices* GameServices::installed() { return s_services; }

}  // namespace ocels
