#include "engine/desktop/WidgetInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <vector>

namespace ocels {

namespace {

bool IsInteractive(const Widget& w) {
    return dynamic_cast<const Button*>(&w) || dynamic_cast<const Slider*>(&w) || dynamic_cast<const Toggle*>(&w) ||
           dynamic_cast<const Dropdown*>(&w) || dynamic_cast<const Carousel*>(&w) || dynamic_cast<const InputField*>(&w);
}

}  // namespace

Widget* InteractiveOwner(Widget& w) {
    for (Transform* t = &w.transform(); t; t = t->parent()) {
        for (auto* candidate : t->gameObject().GetComponents<Widget>())
            if (IsInteractive(*candidate) && candidate->enabled()) return candidate;
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return nullptr;
}

void WidgetInput::Refresh(const Scene& scene, float width, float height) {
    width_ = width;
    height_ = height;
    layout_.Build(scene, width, height);
    // A list whose drop-down went away closes with it.
    if (state_.openDropdown && !layout_.Find(state_.openDropdown)) state_.openDropdown = 0;
    if (state_.dragging && !layout_.Find(state_.dragging)) state_.dragging = 0;
}

const PlacedWidget* WidgetInput::Interactive(glm::vec2 p) const {
    const PlacedWidget* hit = layout_.HitTest(p);
    if (!hit) return nullptr;
    Widget* owner = InteractiveOwner(*hit->widget);
    return owner ? layout_.Find(owner->instanceId()) : nullptr;
}

PlacedWidget WidgetInput::OptionRect(const PlacedWidget& dropdown, int option) {
    PlacedWidget r = dropdown;
    float h = dropdown.max.y - dropdown.min.y;
    r.min.y = dropdown.max.y + h * float(option);
    r.max.y = r.min.y + h;
    return r;
}

int WidgetInput::DropdownOptionAt(glm::vec2 p) const {
    const PlacedWidget* d = state_.openDropdown ? layout_.Find(state_.openDropdown) : nullptr;
    if (!d) return -1;
    auto* dropdown = static_cast<Dropdown*>(d->widget);
    for (int i = 0; i < int(dropdown->options.size()); ++i)
        if (OptionRect(*d, i).Contains(p)) return i;
    return -1;
}

bool WidgetInput::WouldTake(glm::vec2 p) const { return state_.openDropdown != 0 || Interactive(p) != nullptr; }

void WidgetInput::PointerMove(glm::vec2 p) {
    const PlacedWidget* w = Interactive(p);
    state_.hovered = w ? w->id : 0;
    state_.dropdownHover = DropdownOptionAt(p);
    if (state_.dragging)
        if (const PlacedWidget* s = layout_.Find(state_.dragging)) {
            if (dynamic_cast<Carousel*>(s->widget)) DragCarousel(*s, p);
            else DragSlider(*s, p);
        }
}

void WidgetInput::DragCarousel(const PlacedWidget& placed, glm::vec2 p) {
    auto* carousel = static_cast<Carousel*>(placed.widget);
    const float step = std::max(placed.max.x - placed.min.x, 1.0f) * 0.25f;
    // Pulling the row to the left brings the next entry in, as on a touch screen.
    while (p.x - dragAnchorX_ <= -step) {
        carousel->Next();
        dragAnchorX_ -= step;
        swiped_ = true;
    }
    while (p.x - dragAnchorX_ >= step) {
        carousel->Previous();
        dragAnchorX_ += step;
        swiped_ = true;
    }
}

void WidgetInput::DragSlider(const PlacedWidget& placed, glm::vec2 p) {
    auto* slider = static_cast<Slider*>(placed.widget);
    float t = std::clamp((p.x - placed.min.x) / std::max(placed.max.x - placed.min.x, 1.0f), 0.0f, 1.0f);
    slider->SetValue(slider->minValue + t * (slider->maxValue - slider->minValue));
}

bool WidgetInput::PointerDown(const Scene& scene, glm::vec2 p) {
    // An open list takes the next click wherever it lands: on an option it picks it,
    // elsewhere it only closes.
    if (state_.openDropdown) {
        int option = DropdownOptionAt(p);
        const PlacedWidget* d = layout_.Find(state_.openDropdown);
        state_.openDropdown = 0;
        if (d && option >= 0) static_cast<Dropdown*>(d->widget)->SetValue(option);
        Refresh(scene, width_, height_);
        return true;
    }
    const PlacedWidget* w = Interactive(p);
    // A click anywhere moves the typing focus: to the field clicked, or away from all.
    for (const auto& placed : layout_.widgets())
        if (auto* field = dynamic_cast<InputField*>(placed.widget)) field->focused = w && placed.id == w->id && field->interactable;
    if (!w) return false;
    state_.pressed = w->id;
    swiped_ = false;
    if (dynamic_cast<Carousel*>(w->widget)) {
        state_.dragging = w->id;
        state_.focused = w->id;
        dragAnchorX_ = p.x;
    } else if (auto* slider = dynamic_cast<Slider*>(w->widget)) {
        if (slider->interactable) {
            state_.dragging = w->id;
            DragSlider(*w, p);
            Refresh(scene, width_, height_);
        }
    }
    return true;
}

void WidgetInput::PointerUp(const Scene& scene, glm::vec2 p) {
    uint64_t pressed = state_.pressed;
    state_.pressed = 0;
    state_.dragging = 0;
    const PlacedWidget* w = Interactive(p);
    if (!w || w->id != pressed) return;
    Widget* widget = w->widget;
    if (auto* button = dynamic_cast<Button*>(widget)) {
        button->Click();
    } else if (auto* toggle = dynamic_cast<Toggle*>(widget)) {
        if (toggle->interactable) toggle->SetIsOn(!toggle->isOn());
    } else if (auto* dropdown = dynamic_cast<Dropdown*>(widget)) {
        if (dropdown->interactable && !dropdown->options.empty()) state_.openDropdown = w->id;
    } else if (auto* carousel = dynamic_cast<Carousel*>(widget); carousel && !swiped_) {
        // The outer quarters hold the arrows.
        float t = (p.x - w->min.x) / std::max(w->max.x - w->min.x, 1.0f);
        if (t < 0.25f) carousel->Previous();
        if (t > 0.75f) carousel->Next();
    }
    Refresh(scene, width_, height_);
}

bool WidgetInput::Wheel(const Scene& scene, glm::vec2 p, int steps) {
    const PlacedWidget* w = Interactive(p);
    if (!w || steps == 0) return false;
    if (auto* carousel = dynamic_cast<Carousel*>(w->widget)) {
        // Wheel down turns to the next item.
        for (int i = 0; i < std::abs(steps); ++i) steps < 0 ? carousel->Next() : carousel->Previous();
    } else if (auto* slider = dynamic_cast<Slider*>(w->widget)) {
        if (!slider->interactable) return true;
        float step = slider->wholeNumbers ? 1.0f : (slider->maxValue - slider->minValue) / 20.0f;
        slider->SetValue(slider->value() + step * float(steps));
    } else {
        return false;
    }
    Refresh(scene, width_, height_);
    return true;
}

bool WidgetInput::Shortcut(const Scene& scene, const std::string& key) {
    const auto& placed = layout_.widgets();
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        auto* button = dynamic_cast<Button*>(it->widget);
        if (!button || button->shortcut != key || !button->interactable) continue;
        button->Click();
        Refresh(scene, width_, height_);
        return true;
    }
    if (!NavigateCarousels(key)) return false;
    Refresh(scene, width_, height_);
    return true;
}

bool WidgetInput::NavigateCarousels(const std::string& key) {
    if (key != "LeftArrow" && key != "RightArrow" && key != "UpArrow" && key != "DownArrow") return false;
    // The carousels of the top-most canvas that has any, top to bottom as laid out.
    std::vector<const PlacedWidget*> rows;
    const Canvas* top = nullptr;
    for (auto it = layout_.widgets().rbegin(); it != layout_.widgets().rend(); ++it)
        if (dynamic_cast<Carousel*>(it->widget) && (!top || it->canvas == top)) {
            top = it->canvas;
            rows.push_back(&*it);
        }
    if (rows.empty()) return false;
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->min.y < b->min.y; });
    auto current = std::find_if(rows.begin(), rows.end(), [&](auto* r) { return r->id == state_.focused; });
    if (current == rows.end()) current = rows.begin();
    if (key == "UpArrow" || key == "DownArrow") {
        const long i = current - rows.begin() + (key == "DownArrow" ? 1 : -1);
        current = rows.begin() + std::clamp(i, 0L, static_cast<long>(rows.size()) - 1);
    } else {
        auto* carousel = static_cast<Carousel*>((*current)->widget);
        key == "RightArrow" ? carousel->Next() : carousel->Previous();
    }
    state_.focused = (*current)->id;
    return true;
}

}  // namespace ocels
