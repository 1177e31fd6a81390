#pragma once
// Reports what a won game earned when its results screen starts: playing without ocels,
// never being chased, the Double monster, the Endless score, the level's best-time board
// with its difficulty achievement, a fast escape and the Halloween multipliers.
#include "engine/core/Component.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ocels {

class AchievementsWin : public Component {
    OCELS_COMPONENT(AchievementsWin)
public:
    // Games shorter than this submit no time.
    static constexpr float kShortestTime = 10.0f;
    static constexpr std::int64_t kFastScore = 599999;

    // The leaderboard score of a game `seconds` long (whole seconds in milliseconds), or
    // none for a game too short to count.
    static std::optional<std::int64_t> TimeScore(float seconds);

protected:
    void Start() override;

private:
    static void SubmitTime(std::string_view board);
};

}  // namespace ocels
