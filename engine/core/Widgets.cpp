#include "engine/core/Widgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace ocels {

Rect Widget::ScreenRect() const {
    Rect r = rect;
    for (Transform* p = transform().parent(); p; p = p->parent()) {
        if (auto* w = p->gameObject().GetComponent<Widget>()) {
            r.x += w->rect.x;
            r.y += w->rect.y;
        }
    }
    return r;
}

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    auto listeners = onClick;  // a listener may change the list
    for (auto& fn : listeners) fn();
}

void InputField::Submit() {
    if (!interactable || !isActiveAndEnabled()) return;
    auto listeners = onSubmit;
    const std::string submitted = text;
    for (auto& fn : listeners) fn(submitted);
}

void InputField::Update() {
    if (!focused || !interactable) return;
    text += Input::TypedText();
    if (Input::GetKeyDown("Backspace") && !text.empty()) {
        // A whole UTF-8 character: its continuation bytes go with it.
        size_t end = text.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text.erase(end);
    }
    if (Input::GetKeyDown("Return")) Submit();
}

bool ClickShortcut(const Scene& scene, const std::string& key) {
    Button* best = nullptr;
    int bestOrder = 0;
    for (Button* b : scene.FindObjectsOfType<Button>()) {
        if (b->shortcut != key || !b->interactable || !b->isActiveAndEnabled()) continue;
        // A disabled canvas hides all it holds, however active the button itself is.
        Canvas* canvas = nullptr;
        for (Transform* t = &b->transform(); t && !canvas; t = t->parent()) canvas = t->gameObject().GetComponent<Canvas>();
        if (canvas && !canvas->enabled()) continue;
        const int order = canvas ? canvas->sortingOrder : 0;
        if (!best || order >= bestOrder) {
            best = b;
            bestOrder = order;
        }
    }
    if (!best) return false;
    best->Click();
    return true;
}

void Slider::SetValueWithoutNotify(float v) {
    v = std::clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    value_ = v;
}

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    if (value_ != before)
        for (auto& fn : onValueChanged) fn(value_);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    for (auto& fn : onValueChanged) fn(isOn_);
}

void Dropdown::SetValueWithoutNotify(int v) {
    value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int v) {
    int before = value_;
    SetValueWithoutNotify(v);
    if (value_ != before)
        for (auto& fn : onValueChanged) fn(value_);
}

void Carousel::SetIndex(int i) {
    int n = static_cast<int>(items.size());
    if (n == 0) return;
    i = wrap ? ((i % n) + n) % n : std::clamp(i, 0, n - 1);
    if (i == index_) return;
    index_ = i;
    for (auto& fn : onItemChanged) fn(index_);
}

}  // namespace ocels
