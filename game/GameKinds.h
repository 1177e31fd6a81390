#pragma once
// The placed objects of level files that this folder brings to life: the bags and their
// manager, the exits and the HUD. Registered once at start-up.
namespace ocels {

class GameKinds {
public:
    GameKinds() = delete;

    // Registers "MoneyBag", "MoneyBagsManager", "ExitDoor", "DOOREXIT2" and "HUD".
    static void Register();
};

}  // namespace ocels
