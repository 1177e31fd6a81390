#pragma once
// Where each visible widget of a scene lands on the window, in drawing order: canvases by
// sorting order (lower first), and within a canvas its objects depth first, so that later
// siblings and children lie on top, as the widget model says. The reference screen keeps
// its aspect ratio, centred in the window; full-width or full-height rectangles reach the
// window's edges.
#include "engine/core/Widgets.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace ocels {

class Scene;

struct PlacedWidget {
    Widget* widget = nullptr;
    Canvas* canvas = nullptr;
    glm::vec2 min{0.0f}, max{0.0f};  // window pixels from the top-left
    float scale = 1.0f;              // window pixels per reference unit (for fonts and lines)
    uint64_t id = 0;                 // the widget component's instance id
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
};

class WidgetLayout {
public:
    // Places every active, enabled widget for a window of `width` x `height` pixels.
    void Build(const Scene& scene, float width, float height);
    const std::vector<PlacedWidget>& widgets() const { return placed_; }

    // The top-most raycast target under `p`, or null.
    const PlacedWidget* HitTest(glm::vec2 p) const;
    const PlacedWidget* Find(uint64_t id) const;

    // Maps a reference-screen rectangle of `canvas` to window pixels.
    static void Place(const Canvas& canvas, const Rect& r, float width, float height, PlacedWidget& out);

private:
    std::vector<PlacedWidget> placed_;
};

}  // namespace ocels
