#pragma once
// The monster's marks on a level's HUD: the chase indicator, which blinks while a monster
// chases the player, and the subtitle line of a monster that speaks.
namespace ocels {

class GameObject;

class MonsterHud {
public:
    MonsterHud() = delete;

    // Object names the scenario steps and tests look up.
    static constexpr const char* kChaseIndicator = "ChaseIndicator";
    static constexpr const char* kVoiceLabel = "MonstersVoiceLabel";

    // Builds both under the HUD canvas `hud`.
    static void Build(GameObject& hud);
};

}  // namespace ocels
