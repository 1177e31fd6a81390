#pragma once
// The game's small shared routines: random choice, cached delays for timed tasks, a
// probability test, loading a picture file and a short notice.
#include "engine/core/Task.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace ocels {

class Utils {
public:
    Utils() = delete;

    // Fisher-Yates from the back with the shared generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(rng());
            --n;
            std::swap(list[k], list[n]);
        }
    }
    // The delay for exactly `seconds`, cached so that loops wait without allocating.
    static const Wait& GetDelay(float seconds);
    // True when a random integer from 0 to 100 inclusive is below `chance`.
    static bool Probability(int chance);
    // The picture at `filePath` as a texture, or nothing when the file is missing or unreadable.
    static std::optional<Texture> LoadPNG(const std::string& filePath);
    // A short notice to the player.
    static void ShowToast(const std::string& toastString);

    // The shared generator; seeded once from the game's seeded random numbers.
    static std::mt19937& rng();
};

}  // namespace ocels
