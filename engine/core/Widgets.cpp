#include "engine/core/Widgets.h"

#include "engine/core/GameObject.h"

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
