#pragma once
// The headless runner's dump: one JSON object describing the game at this moment.
#include <nlohmann/json.hpp>

namespace ocels {

class Engine;

// The active scene, every GlobalState field, the stored preferences, the analytics events
// sent so far and the named scene objects with their active flag and position.
nlohmann::json MakeDump(Engine& engine);

}  // namespace ocels
