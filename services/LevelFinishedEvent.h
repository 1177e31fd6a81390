#pragma once
// The analytics event "Level finished": why the game ended, the selection's names, the
// game time in whole seconds (truncated), the bags collected and whether an ocel was
// used, all read from GlobalState. A win leaves the bags out.
#include <string_view>

namespace ocels {

class LevelFinishedEvent {
public:
    LevelFinishedEvent() = delete;

    // "Lost" and "Quit to menu" carry the bags collected.
    static void Send(std::string_view reason, bool withBags = true);
};

}  // namespace ocels
