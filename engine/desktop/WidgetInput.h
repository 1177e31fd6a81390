#pragma once
// Turns mouse clicks, drags, wheel turns and shortcut keys into the widgets' actions, the
// way a pointer event system would: a button clicks when the pointer goes down and up on
// it; a slider follows a drag; a toggle flips; a drop-down opens a list; a carousel turns
// one item per click on its arrows, per wheel step, per swipe of a quarter of its width,
// and per left or right arrow key (the controller's pad sends the same keys; up and down
// move between the carousels on screen). Only interactive widgets take a click away from
// the world behind them.
#include "engine/desktop/WidgetLayout.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

namespace ocels {

class Scene;

// What the painter needs to know about the pointer: hover, press and the open list.
struct WidgetPointerState {
    uint64_t hovered = 0;       // the interactive widget under the pointer
    uint64_t pressed = 0;       // the one the pointer went down on
    uint64_t dragging = 0;      // a slider or carousel being dragged
    uint64_t focused = 0;       // the carousel the arrow keys turn
    uint64_t openDropdown = 0;  // a drop-down showing its list
    int dropdownHover = -1;     // the option under the pointer in that list
};

class WidgetInput {
public:
    explicit WidgetInput(WidgetPointerState& state) : state_(state) {}

    // Lays out the scene again (call once per frame before events, and after each action).
    void Refresh(const Scene& scene, float width, float height);

    // A pointer event in window pixels. Returns true when the widgets took it.
    bool PointerDown(const Scene& scene, glm::vec2 p);
    void PointerUp(const Scene& scene, glm::vec2 p);
    void PointerMove(glm::vec2 p);
    bool Wheel(const Scene& scene, glm::vec2 p, int steps);
    // True when a click at `p` would land on an interactive widget (or close an open list).
    bool WouldTake(glm::vec2 p) const;

    // Clicks the top-most active, interactable button whose shortcut is `key`; otherwise an
    // arrow key turns or changes the focused carousel.
    bool Shortcut(const Scene& scene, const std::string& key);

    // The option rectangles of the open drop-down list, in window pixels.
    static PlacedWidget OptionRect(const PlacedWidget& dropdown, int option);

    const WidgetLayout& layout() const { return layout_; }

private:
    // The interactive widget that owns the raycast target under `p`.
    const PlacedWidget* Interactive(glm::vec2 p) const;
    void DragSlider(const PlacedWidget& placed, glm::vec2 p);
    void DragCarousel(const PlacedWidget& placed, glm::vec2 p);
    bool NavigateCarousels(const std::string& key);
    int DropdownOptionAt(glm::vec2 p) const;

    WidgetPointerState& state_;
    WidgetLayout layout_;
    float width_ = 1, height_ = 1;
    float dragAnchorX_ = 0.0f;  // where the carousel's swipe last turned it
    bool swiped_ = false;       // the press turned a carousel: its release clicks no arrow
};

// The control a widget belongs to: itself or the nearest Button, Slider, Toggle, Dropdown
// or Carousel above it in the same canvas; null when there is none.
Widget* InteractiveOwner(Widget& w);

}  // namespace ocels
