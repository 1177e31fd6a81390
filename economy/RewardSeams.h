#pragma once
// Where the gem reward of a rewarded video goes until its owners land. Each slot is empty
// by default and an empty slot is skipped (the reward is logged and lost); tests fill
// them to record calls.
//
// TODO: replace each slot with the direct call once its owner lands and delete this file:
//   addGems        -> Store: myj += gems, then its save               (economy/Store)
//   useGemVideo    -> the character choice's daily video allowance - 1, then its save   (player/, character choice)
#include <functional>

namespace ocels {

struct RewardSeams {
    static inline std::function<void(int gems)> addGems;
    static inline std::function<void()> useGemVideo;

    // Both halves of the gem reward; false when no owner took the gems.
    static bool GrantVideoGems(int gems) {
        if (useGemVideo) useGemVideo();
        if (!addGems) return false;
        addGems(gems);
        return true;
    }
    // Empties every slot (tests).
    static void Reset() {
        addGems = {};
        useGemVideo = {};
    }
};

}  // namespace ocels
