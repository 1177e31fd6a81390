#include "services/LeaderboardsWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Widgets.h"
#include "engine/platform/GameServices.h"

#include <cstdio>

namespace ocels {

void LeaderboardsWindow::Open() {
    gameObject().SetActive(true);
    Refresh();
}

std::string LeaderboardsWindow::FormatScore(std::int64_t score, bool isTime) {
    if (!isTime) return std::to_string(score);
    const long long seconds = score / 1000;
    char out[32];
    std::snprintf(out, sizeof out, "%02lld:%02lld", seconds / 60, seconds % 60);
    return out;
}

void LeaderboardsWindow::Refresh() {
    GameServices& services = GameServices::Current();
    for (Row& row : rows) {
        if (!row.text) continue;
        const auto entries = services.Leaderboard(std::string(row.board));
        std::string line = Localization::Get(row.term) + ": ";
        if (entries.empty()) line += "-";
        else line += FormatScore(entries.front().score, row.isTime) + "  " + entries.front().player;
        row.text->text = line;
    }
}

}  // namespace ocels
