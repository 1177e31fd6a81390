#pragma once
// Small builders for the widget trees of the screens made in code (loading screens,
// menu, game over). Rectangles are in units of the 1920x1080 reference screen, relative
// to the parent's rectangle.
#include "engine/core/Component.h"
#include "engine/core/Widgets.h"

#include <string>

namespace ocels {

class Scene;

class ScreenBuilder {
public:
    ScreenBuilder() = delete;

    // A root object with a canvas covering the screen.
    static GameObject& AddCanvas(Scene& scene, std::string name, int sortingOrder = 0);
    // A plain object under `parent` (a panel that only groups others).
    static GameObject& AddChild(GameObject& parent, std::string name);
    static Image& AddImage(GameObject& parent, std::string name, Rect rect, glm::vec4 color);
    // A horizontal bar that fills from the left, starting empty.
    static Image& AddBar(GameObject& parent, std::string name, Rect rect, glm::vec4 color);
    static Text& AddText(GameObject& parent, std::string name, Rect rect, float size, std::string text = {},
                         TextAlign align = TextAlign::Center);
    static Button& AddButton(GameObject& parent, std::string name, Rect rect, std::string label);
    static Slider& AddSlider(GameObject& parent, std::string name, Rect rect, float minValue = 0.0f, float maxValue = 1.0f);
    static Toggle& AddToggle(GameObject& parent, std::string name, Rect rect, std::string label);
    // A panel that takes the clicks over it (a window), hidden until opened.
    static GameObject& AddWindow(GameObject& parent, std::string name, Rect rect, std::string title);
    static Carousel& AddCarousel(GameObject& parent, std::string name, Rect rect, std::vector<std::string> items);
};

// Shows or hides an object that may be absent.
void SetShown(GameObject* object, bool shown);

}  // namespace ocels
