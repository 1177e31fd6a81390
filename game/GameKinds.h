#pragma once
// The placed objects of level files that this folder brings to life: the bags and their
// manager, the exits, the HUD, and the ocels, monster view and pause (FlowKinds).
// Registered once at start-up.
namespace ocels {

class GameKinds {
public:
    GameKinds() = delete;

    // Registers "MoneyBag", "MoneyBagsManager", "ExitDoor", "DOOREXIT2", "HUD", the scenes'
    // "LevelLoadedCustomEvent" and "MKCleaner", and FlowKinds' and PotionKinds'.
    static void Register();
    // Registers "GameSettings", which prepares each game a player starts. Apart from
    // Register(): the level tests build levels without it and prepare the game themselves.
    static void RegisterGameSettings();
};

}  // namespace ocels
