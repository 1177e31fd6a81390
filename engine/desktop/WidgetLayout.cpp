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
    // The reference screen keeps its shape on any window: one scale for both axes (so text
    // never shrinks to fit the narrower side alone), centred. A rectangle spanning the whole
    // reference width or height (a background, a shade) still reaches the window's edges.
    const float refW = std::max(canvas.referenceWidth, 1.0f);
    const float refH = std::max(canvas.referenceHeight, 1.0f);
    const float s = std::min(width / refW, height / refH);
    const glm::vec2 offset{(width - refW * s) * 0.5f, (height - refH * s) * 0.5f};
    out.min = offset + glm::vec2(r.x, r.y) * s;
    out.max = offset + glm::vec2(r.x + r.width, r.y + r.height) * s;
    if (r.x <= 0.0f && r.x + r.width >= refW) {
        out.min.x = 0.0f;
        out.max.x = width;
    }
    if (r.y <= 0.0f && r.y + r.height >= refH) {
        out.min.y = 0.0f;
        out.max.y = height;
    }
    out.scale = s;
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
