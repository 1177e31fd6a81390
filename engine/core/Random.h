#pragma once
// The game's random numbers: one seeded generator for the whole run, so that a
// headless run with a seed repeats itself exactly.
#include <cstdint>
#include <random>

namespace ocels {

class Random {
public:
    static void InitState(uint64_t seed) { gen().seed(seed); }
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
    // A float in [0, 1].
    static float value() { return Range(0.0f, 1.0f); }
    static std::mt19937_64& gen() {
        static std::mt19937_64 g(12345);
        return g;
    }
};

}  // namespace ocels
