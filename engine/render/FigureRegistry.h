#pragma once
// How the renderer draws a CharacterModel: the game's content registers a maker of figure
// drawers at start (its rigs and the poses it gives them); each renderer makes its own
// drawer, which may remember how each figure moved between frames. Without one registered
// the figures are simply not drawn.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ocels {

class CharacterModel;
class Mesh;

// One part of a figure ready to draw.
struct FigurePart {
    std::shared_ptr<Mesh> mesh;
    glm::mat4 model{1.0f};
    glm::vec3 emission{0.0f};
    bool faceTexture = false;  // shows the model's face texture
};

class FigureDrawer {
public:
    virtual ~FigureDrawer() = default;
    // The alpha of the figure's own colours (a ghost is partly see-through).
    virtual float Opacity(const CharacterModel& figure) = 0;
    // Every part of the figure for this frame; `time` is game time, `dt` the frame's step.
    virtual void Place(const CharacterModel& figure, float time, float dt, uint64_t frame,
                       std::vector<FigurePart>& out) = 0;
    // Forgets figures not drawn for a while.
    virtual void Sweep(uint64_t frame) = 0;
};

class FigureRegistry {
public:
    using Maker = std::function<std::unique_ptr<FigureDrawer>()>;
    static void Register(Maker make);
    // A new drawer, or null when nothing is registered.
    static std::unique_ptr<FigureDrawer> Make();
};

}  // namespace ocels
