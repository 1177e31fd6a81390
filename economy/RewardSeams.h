#pragma once
// The two halves of a gem video's reward, whose owners sit above the ads: the gem balance
// (the store's Store, which fills its slot while it lives) and the day's allowance of gem
// videos (the character choice, in the menu). An empty slot is skipped and logged by the
// caller; tests fill them to record calls.
#include <functional>

namespace ocels {

struct RewardSeams {
    static inline std::function<void(int gems)> addGems;
    static inline std::function<void()> useGemVideo;
    // How many gem videos the day still allows (the store shows its video button while
    // some remain); none when nobody keeps the allowance.
    static inline std::function<int()> gemVideosLeft;

    // Both halves of the gem reward; false when no owner took the gems.
    static bool GrantVideoGems(int gems) {
        if (useGemVideo) useGemVideo();
        if (!addGems) return false;
        addGems(gems);
        return true;
    }
    static int GemVideosLeft() { return gemVideosLeft ? gemVideosLeft() : 0; }
    // Empties every slot (tests).
    static void Reset() {
        addGems = {};
        useGemVideo = {};
        gemVideosLeft = {};
    }
};

}  // namespace ocels
