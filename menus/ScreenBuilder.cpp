/*
 * Creates the widget objects for screens made in code. The widget builders go through AddChild,
 * which places the new object in its parent's own scene, then add one component and fill in its
 * fields; AddBar and AddWindow build further on AddImage. What comes back is a reference for
 * further adjustment, and it carries no ownership.
 */
#include "menus/ScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace ocels {

GameObject& ScreenBuilder::AddCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& root = scene.CreateObject(std::move(name));
    root.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return root;
}

GameObject& ScreenBuilder::AddChild(GameObject& parent, std::string name) {
    return parent.scene().CreateObject(std::move(name), &parent.transform);
}

Image& ScreenBuilder::AddImage(GameObject& parent, std::string name, Rect rect, glm::vec4 color) {
    Image& image = AddChild(parent, std::move(name)).AddComponent<Image>();
    image.rect = rect;
    image.color = color;
    // Images let clicks through to whatever lies beneath them. A backdrop that has to stop clicks
    // must turn this on again afterwards, as AddWindow does.
    image.raycastTarget = false;
    return image;
}

Image& ScreenBuilder::AddBar(GameObject& parent, std::string name, Rect rect, glm::vec4 color) {
    Image& bar = AddImage(parent, std::move(name), rect, color);
    bar.fillMethod = ImageFill::Horizontal;
    bar.fillAmount = 0.0f;
    return bar;
}

Text& ScreenBuilder::AddText(GameObject& parent, std::string name, Rect rect, float size, std::string text,
                             TextAlign align) {
    Text& t = AddChild(parent, std::move(name)).AddComponent<Text>();
    t.rect = rect;
    t.fontSize = size;
    t.align = align;
    // Text is often laid over a button, and would take that button's clicks if this stayed on.
    t.raycastTarget = false;
    t.text = std::move(text);
    return t;
}

Button& ScreenBuilder::AddButton(GameObject& parent, std::string name, Rect rect, std::string label) {
    Button& b = AddChild(parent, std::move(name)).AddComponent<Button>();
    b.rect = rect;
    b.label = std::move(label);
    // The slider and the toggle repeat this colour, so a new look for the controls has to be
    // changed in all three builders.
    b.color = {0.85f, 0.72f, 0.35f, 1.0f};
    return b;
}

Slider& ScreenBuilder::AddSlider(GameObject& parent, std::string name, Rect rect, float minValue, float maxValue) {
    Slider& s = AddChild(parent, std::move(name)).AddComponent<Slider>();
    s.rect = rect;
    s.minValue = minValue;
    s.maxValue = maxValue;
    s.color = {0.85f, 0.72f, 0.35f, 1.0f};
    return s;
}

Toggle& ScreenBuilder::AddToggle(GameObject& parent, std::string name, Rect rect, std::string label) {
    Toggle& t = AddChild(parent, std::move(name)).AddComponent<Toggle>();
    t.rect = rect;
    t.label = std::move(label);
    t.color = {0.85f, 0.72f, 0.35f, 1.0f};
    return t;
}

GameObject& ScreenBuilder::AddWindow(GameObject& parent, std::string name, Rect rect, std::string title) {
    Image& back = AddImage(parent, std::move(name), rect, {0.1f, 0.08f, 0.09f, 1.0f});
    back.raycastTarget = true;
    // The title covers the full width from y 24 to 104, so a window's own content should start
    // below 104.
    AddText(back.gameObject(), "Title", {0, 24, rect.width, 80}, 56, std::move(title));
    back.gameObject().SetActive(false);
    return back.gameObject();
}

Carousel& ScreenBuilder::AddCarousel(GameObject& parent, std::string name, Rect rect, std::vector<std::string> items) {
    Carousel& c = AddChild(parent, std::move(name)).AddComponent<Carousel>();
    c.rect = rect;
    c.items = std::move(items);
    return c;
}

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace ocels
