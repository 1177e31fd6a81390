#pragma once
// Low-poly models of open ground, few triangles each so a forest of them stays cheap:
// "Pine", "DeadTree", "Birch", "Rock", "Boulder", "Bush", "Stump", "FallenLog",
// "Gravestone", "Cross", "Scarecrow". Each stands on y = 0 centred on x and z, in real
// metres (a pine is about 7 m tall); levels place them with `model` and `scatter`.
namespace ocels {

class OutdoorModels {
public:
    static void Register();
};

}  // namespace ocels
