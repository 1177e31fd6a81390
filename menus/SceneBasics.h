#pragma once
// What every scene built in code carries, as every level file places it: the "Scene loaded"
// report when it starts and the bus clean-up when it goes.
namespace ocels {

class Scene;

class SceneBasics {
public:
    SceneBasics() = delete;

    static constexpr const char* kName = "SceneBasics";

    // Adds an object named kName with both components to `scene`.
    static void Add(Scene& scene);
};

}  // namespace ocels
