#pragma once
// The program's first scene, "Consent": the consent window over a dark screen, the
// connection notice, and what a launch reads once before any game.
namespace ocels {

class GameObject;
class Scene;

class ConsentScene {
public:
    ConsentScene() = delete;

    static constexpr const char* kName = "Consent";

    static void Register();
    static void Build(Scene& scene);
    // The "check your connection" notice under `root`, shown while the network is away.
    static void AddConnectionNotice(GameObject& root);
};

}  // namespace ocels
