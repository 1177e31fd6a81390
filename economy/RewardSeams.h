#pragma once
// The gem video between its owners: the store's video button (in the menu) asks the ads,
// which sit above it, to show one; the reward's two halves go to the gem balance (the
// store's Store, which fills its slot while it lives) and to the day's allowance of gem
// videos (the character choice, in the menu). An empty slot is skipped and logged by the
// caller; tests fill them to record calls.
#include <functional>

namespace ocels {

struct RewardSeams {
    static constexpr int kGemVideo = 4;  // the reward kind of a gem video

    // Shows a rewarded video that pays `kind`; filled by the scene's ads while they live.
    static inline std::function<void(int kind)> showVideo;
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
    // False when the scene has no ads to show it.
    static bool ShowVideo(int kind) {
        if (!showVideo) return false;
        showVideo(kind);
        return true;
    }
    // Empties every slot (tests).
    static void Reset() {
        showVideo = {};
        addGems = {};
        useGemVideo = {};
        gemVideosLeft = {};
    }
};

}  // namespace ocels
