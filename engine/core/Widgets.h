#pragma once
// Widgets as scene data. The desktop front end draws them (Dear ImGui) and turns clicks
// into OnClick calls; tests call OnClick directly. Rectangles are in canvas units of a
// 1920x1080 reference screen, from the top-left, relative to the parent widget's rectangle.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace ocels {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Base of every widget: where it sits and whether it takes clicks.
class Widget : public Component {
    OCELS_COMPONENT(Widget)
public:
    Rect rect;
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    // The rectangle on the reference screen, after the parents' offsets.
    Rect ScreenRect() const;
};

// The root of a widget tree; higher sort orders are drawn on top.
class Canvas : public Component {
    OCELS_COMPONENT(Canvas)
public:
    int sortingOrder = 0;
    float referenceWidth = 1920.0f;
    float referenceHeight = 1080.0f;
};

enum class TextAlign { Left, Center, Right };

class Text : public Widget {
    OCELS_COMPONENT(Text)
public:
    std::string text;
    float fontSize = 36.0f;
    TextAlign align = TextAlign::Center;
};

enum class ImageFill { Simple, Horizontal, Vertical, Radial };

class Image : public Widget {
    OCELS_COMPONENT(Image)
public:
    std::string sprite;          // asset name; empty draws a plain rectangle of `color`
    ImageFill fillMethod = ImageFill::Simple;
    float fillAmount = 1.0f;     // 0..1, used by the filled kinds
};

class Button : public Widget {
    OCELS_COMPONENT(Button)
public:
    std::string label;
    bool interactable = true;
    // A named key (as in Input) that clicks this button on a desktop, e.g. "Escape" on
    // the pause button; empty for none.
    std::string shortcut;
    std::vector<std::function<void()>> onClick;
    void AddListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
    void RemoveAllListeners() { onClick.clear(); }
    // What a click does: nothing unless interactable and active.
    void Click();
};

class Scene;

// Clicks the button that answers `key` as a window would: the interactable, active one
// with that shortcut on the enabled canvas drawn on top (the last one found among equals).
// False when none answers. Front ends without a widget layer (headless runs) call it for
// each key that went down.
bool ClickShortcut(const Scene& scene, const std::string& key);

// A line of text the player types (a file's path). A click focuses it; while focused it
// takes the typed text, Backspace takes the last character off and Return submits it.
class InputField : public Widget {
    OCELS_COMPONENT(InputField)
public:
    std::string text;
    std::string placeholder;  // shown greyed while the text is empty
    bool interactable = true;
    bool focused = false;
    std::vector<std::function<void(const std::string&)>> onSubmit;
    // Hands the text to the listeners (Return, or a button beside the field).
    void Submit();

protected:
    void Update() override;
};

class Slider : public Widget {
    OCELS_COMPONENT(Slider)
public:
    float minValue = 0.0f, maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    std::vector<std::function<void(float)>> onValueChanged;
    float value() const { return value_; }
    // Clamps, then notifies when the value changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);

private:
    float value_ = 0.0f;
};

class Toggle : public Widget {
    OCELS_COMPONENT(Toggle)
public:
    std::string label;
    bool interactable = true;
    std::vector<std::function<void(bool)>> onValueChanged;
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

private:
    bool isOn_ = false;
};

class Dropdown : public Widget {
    OCELS_COMPONENT(Dropdown)
public:
    std::vector<std::string> options;
    bool interactable = true;
    std::vector<std::function<void(int)>> onValueChanged;
    void ClearOptions() { options.clear(); value_ = 0; }
    void AddOptions(const std::vector<std::string>& more) { options.insert(options.end(), more.begin(), more.end()); }
    int value() const { return value_; }
    // Picks an entry (clamped to the options) and notifies when it changed.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);

private:
    int value_ = 0;
};

// A snapping row of items turned one at a time (the level choice's carousels).
class Carousel : public Widget {
    OCELS_COMPONENT(Carousel)
public:
    std::vector<std::string> items;
    bool wrap = false;
    std::vector<std::function<void(int)>> onItemChanged;
    int index() const { return index_; }
    void SetIndex(int i);
    void Next() { SetIndex(index_ + 1); }
    void Previous() { SetIndex(index_ - 1); }

private:
    int index_ = 0;
};

}  // namespace ocels
