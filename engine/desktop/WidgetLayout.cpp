#include "engine/desktop/WidgetLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace ocels {

namespace {

// The canvas a widget belongs to: the nearest one above it (a nested canvas draws its own).
const Canvas* OwningCanvas(const GameObject& o) {
    for (const Transform* t = &o.transform; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

void Collect(const GameObject& o, const Canvas& canvas, float w, float h, std::vector<PlacedWidget>& out) {
    if (!o.activeInHierarchy()) return;
    if (OwningCanvas(o) != &canvas) return;
    for (auto* widget : o.GetComponents<Widget>()) {
        if (!widget->enabled()) continue;
        PlacedWidget p;
        p.widget = widget;
        p.canvas = const_cast<Canvas*>(&canvas);
        p.id = widget->instanceId();
        WidgetLayout::Place(canvas, widget->ScreenRect(), w, h, p);
        out.push_back(p);
    }
    for (auto* child : o.transform.children()) Collect(child->gameObject(), canvas, w, h, out);
}

}  // namespace

void WidgetLayout::Place(const Canvas& canvas, const Rect& r, float width, float height, PlacedWidget& out) {
    // The reference screen is stretched over the window: anchors at the edges stay at the
    // edges on any aspect ratio. Text and lines use the smaller of the two scales.
    float sx = width / std::max(canvas.referenceWidth, 1.0f);
    float sy = height / std::max(canvas.referenceHeight, 1.0f);
    out.min = {r.x * sx, r.y * sy};
    out.max = {(r.x + r.width) * sx, (r.y + r.height) * sy};
    out.scale = std::min(sx, sy);
}

void WidgetLayout::Build(const Scene& scene, float width, float height) {
    placed_.clear();
    std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
    canvases.erase(std::remove_if(canvases.begin(), canvases.end(), [](Canvas* c) { return !c->enabled(); }),
                   canvases.end());
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : canvases) Collect(c->gameObject(), *c, width, height, placed_);
}

const PlacedWidget* WidgetLayout::HitTest(glm::vec2 p) const {
    for (auto it = placed_.rbegin(); it != placed_.rend(); ++it)
        if (it->widget->raycastTarget && it->Contains(p)) return &*it;
    return nullptr;
}

const PlacedWidget* WidgetLayout::Find(uint64_t id) const {
    for (auto& p : placed_)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace ocels
