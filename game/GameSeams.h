#pragma once
// Calls from the pause into a package that is not in the tree yet.
// Each slot is empty by default and an empty slot answers as the comment says; tests fill
// them to stand in for the missing piece.
//
// TODO: replace each slot with the direct call once its owner lands and delete this file:
//   isLevelMapOpen         -> the Mansion's level map                            (menus/, the journal's map)
#include <functional>

namespace ocels {

struct GameSeams {
    static inline std::function<bool()> isLevelMapOpen;

    // False while empty: the Mansion has no map to open yet.
    static bool IsLevelMapOpen() { return isLevelMapOpen && isLevelMapOpen(); }
    // Empties every slot (tests).
    static void Reset() {
        isLevelMapOpen = {};
    }
};

}  // namespace ocels
