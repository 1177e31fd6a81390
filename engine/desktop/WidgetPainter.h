#pragma once
// Draws the laid-out widgets with Dear ImGui's draw lists, in a dark, worn look: near-black
// panels, blood-red edges and bone-white text. Plain images and texts keep the colours the
// game gives them; buttons, sliders, toggles, drop-downs and carousels get the theme,
// tinted by their colour when the game set one.
#include "engine/desktop/UiFonts.h"
#include "engine/desktop/WidgetInput.h"

#include <functional>
#include <string>

struct ImDrawList;

namespace ocels {

class TouchJoystick;

class WidgetPainter {
public:
    // A sprite's GL texture, 0 when unknown (the image then draws as a plain rectangle).
    using SpriteLookup = std::function<unsigned(const std::string&)>;

    WidgetPainter(const UiFonts& fonts, const WidgetPointerState& pointer) : fonts_(fonts), pointer_(pointer) {}
    void SetSprites(SpriteLookup lookup) { sprites_ = std::move(lookup); }

    // Draws every widget of `layout` into the current ImGui frame.
    void Draw(const WidgetLayout& layout);
    // A small dot at the window centre, where a captured click lands.
    void DrawCrosshair(float width, float height);

private:
    void DrawImage(ImDrawList& dl, const PlacedWidget& p, const Image& image);
    void DrawText(ImDrawList& dl, const PlacedWidget& p, const Text& text);
    void DrawButton(ImDrawList& dl, const PlacedWidget& p, const Button& button);
    void DrawSlider(ImDrawList& dl, const PlacedWidget& p, const Slider& slider);
    void DrawToggle(ImDrawList& dl, const PlacedWidget& p, const Toggle& toggle);
    void DrawDropdown(ImDrawList& dl, const PlacedWidget& p, const Dropdown& dropdown);
    void DrawInputField(ImDrawList& dl, const PlacedWidget& p, const InputField& field);
    void DrawDropdownList(ImDrawList& dl, const PlacedWidget& p, const Dropdown& dropdown);
    void DrawCarousel(ImDrawList& dl, const PlacedWidget& p, const Carousel& carousel);
    void DrawJoystick(ImDrawList& dl, const PlacedWidget& p, const TouchJoystick& stick);
    // A themed box: background and edge by hover, press and whether it takes input.
    void DrawPanel(ImDrawList& dl, const PlacedWidget& p, bool interactable, const glm::vec4& tint);
    // Text in a box, wrapped at its width, aligned per line and centred vertically.
    void DrawLabel(ImDrawList& dl, const std::string& text, glm::vec2 min, glm::vec2 max, float pixels,
                   TextAlign align, const glm::vec4& color, bool wrap = true);

    const UiFonts& fonts_;
    const WidgetPointerState& pointer_;
    SpriteLookup sprites_;
};

}  // namespace ocels
