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
};

}  // namespace ocels
