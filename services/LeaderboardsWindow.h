#pragma once
// The leaderboards window the menu shows when the game services have no screen of their
// own (the local profile): every board with its best entry.
#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

class Text;

class LeaderboardsWindow : public Component {
    OCELS_COMPONENT(LeaderboardsWindow)
public:
    // The boards listed, with the row that shows each one's best entry.
    struct Row {
        std::string_view board;
        std::string_view term;  // the caption's localised term
        bool isTime = true;     // times in milliseconds; otherwise a count of bags
        Text* text = nullptr;
    };
    std::vector<Row> rows;

    void Open();
    void Refresh();
    // A score as the board shows it: "09:59" for a time, the plain number for bags.
    static std::string FormatScore(std::int64_t score, bool isTime);
};

}  // namespace ocels
