#include "rules/Utils.h"

#include "engine/core/Random.h"
#include "engine/platform/ImageFile.h"
#include "engine/platform/Toast.h"

#include <filesystem>
#include <map>

namespace ocels {

std::mt19937& Utils::rng() {
    // Seeded from the game's generator rather than the clock, so a seeded run repeats.
    static std::mt19937 g(static_cast<uint32_t>(Random::gen()()));
    return g;
}

const Wait& Utils::GetDelay(float seconds) {
    static std::map<float, std::unique_ptr<Wait>> cache;
    auto& slot = cache[seconds];
    if (!slot) slot = std::make_unique<Wait>(Wait{seconds});
    return *slot;
}

bool Utils::Probability(int chance) { return std::uniform_int_distribution<int>(0, 100)(rng()) < chance; }

std::optional<Texture> Utils::LoadPNG(const std::string& filePath) {
    std::error_code ec;
    if (!std::filesystem::exists(filePath, ec)) return std::nullopt;
    auto pixels = ImageFile::Load(filePath);
    if (!pixels) return std::nullopt;
    Texture t;
    t.name = filePath;
    t.width = pixels->width;
    t.height = pixels->height;
    t.rgba = std::move(pixels->rgba);
    t.revision = 1;
    return t;
}

void Utils::ShowToast(const std::string& toastString) { Toast::Show(toastString); }

}  // namespace ocels
