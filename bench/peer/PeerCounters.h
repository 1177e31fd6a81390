#pragma once
// What the scene's behaviours did during a run; the benchmark reports it so that runs on
// different engines can be checked for doing the same work.
#include <cstdint>

namespace ocels::peer {

struct PeerCounters {
    uint64_t raysCast = 0;        // monster sight rays
    uint64_t raysSawPlayer = 0;   // sight rays whose first hit was the player
    uint64_t monsterPaths = 0;    // destinations the monster asked a path for
    uint64_t catches = 0;         // times the monster came within reach of the player
    uint64_t timerFirings = 0;    // repeating timer firings, all timers together
    uint64_t highlightFlips = 0;  // prop highlight changes, all props together
};

}  // namespace ocels::peer
