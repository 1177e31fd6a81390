#pragma once
// The placed objects of level files that this folder brings to life: "GameSettings", the
// level-start settings (volume, sensitivity, the per-game results and the "Start" event).
// Registered once at start-up.
namespace ocels {

class RulesKinds {
public:
    RulesKinds() = delete;

    static void Register();
};

}  // namespace ocels
