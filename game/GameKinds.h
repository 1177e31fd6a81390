#pragma once
// The placed objects of level files that this folder brings to life: the bags and their
// manager, the exits, the HUD, the bags-vision camera, and the ocels, monster view and
// pause (FlowKinds).
// Registered once at start-up.
namespace ocels {

class GameKinds {
public:
    GameKinds() = delete;

    // The bags-vision camera's kind; place it after the level's PixelCamera, which it joins.
    static constexpr const char* kBagsVisionCamera = "BagsVisionCamera";

    // Registers "MoneyBag", "MoneyBagsManager", "ExitDoor", "DOOREXIT2", "HUD",
    // kBagsVisionCamera and FlowKinds'.
    static void Register();
    // Registers "GameSettings", which prepares each game a player starts. Apart from
    // Register(): the level tests build levels without it and prepare the game themselves.
    static void RegisterGameSettings();
};

}  // namespace ocels
