#pragma once
// The placed objects of level files behind the monster view and the pause:
//
//   object OcelsManager name=OcelsManager Lenght=6 list=0,0,0,...   the stock and placement
//                                                     (pool= names the pickups' group; OcelPool by default)
//   object Ocel at 1.5 0.1 1.5                        a pickup (inactive until placed)
//   object GameFlow name=GameFlow                     the view, pause, revive and videos (after the HUD)
namespace ocels {

class FlowKinds {
public:
    FlowKinds() = delete;

    static constexpr const char* kDefaultPool = "OcelPool";

    // Registers "OcelsManager", "Ocel" and "GameFlow".
    static void Register();
};

}  // namespace ocels
