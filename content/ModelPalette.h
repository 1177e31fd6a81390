#pragma once
// The colours the game's own models share, so a brass fitting or a sheet of paper looks the
// same on every prop.
#include <glm/glm.hpp>

namespace ocels::palette {

inline constexpr glm::vec3 kDarkWood{0.26f, 0.15f, 0.08f};
inline constexpr glm::vec3 kWood{0.45f, 0.29f, 0.16f};
inline constexpr glm::vec3 kPaleWood{0.62f, 0.46f, 0.30f};
inline constexpr glm::vec3 kBrass{0.80f, 0.62f, 0.26f};
inline constexpr glm::vec3 kIron{0.32f, 0.32f, 0.35f};
inline constexpr glm::vec3 kSteel{0.62f, 0.64f, 0.66f};
inline constexpr glm::vec3 kPaper{0.86f, 0.81f, 0.68f};
inline constexpr glm::vec3 kBlack{0.05f, 0.05f, 0.05f};
inline constexpr glm::vec3 kWhite{1.0f, 1.0f, 1.0f};

}  // namespace ocels::palette
