#pragma once
// Random numbers for what props only show or sound (a lamp's flicker, a rattle's timing):
// a generator of their own, started from the game's at its first use, so a flickering lamp
// changes nothing the game itself draws (where the monster walks, which bags stay).
#include "engine/core/Random.h"

#include <random>

namespace ocels {

class PropRandom {
public:
    PropRandom() = delete;

    // An integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(gen());
    }
    // A float in [min, max].
    static float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(gen());
    }
    static float value() { return Range(0.0f, 1.0f); }

private:
    static std::mt19937_64& gen() {
        static std::mt19937_64 g = Random::gen();  // a copy: the game's own goes on untouched
        return g;
    }
};

}  // namespace ocels
