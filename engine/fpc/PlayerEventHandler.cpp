#include "engine/fpc/PlayerEventHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace ocels {

PlayerEventListener* PlayerEventHandler::Live(const Entry& e) const {
    // The pointer may dangle once its object is gone: find the object again by id first.
    GameObject* object = scene().FindById(e.objectId);
    if (!object) return nullptr;
    for (const auto& c : object->components())
        if (c.get() == e.component) return c->destroyed() ? nullptr : e.listener;
    return nullptr;
}

bool PlayerEventHandler::GetValue(std::string_view name) const {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
        if (auto* l = Live(*it); l && l->ServesValue(name)) return l->GetValue(name);
    return false;
}

bool PlayerEventHandler::SetValue(std::string_view name, bool value) {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
        if (auto* l = Live(*it); l && l->ServesValue(name)) {
            l->SetValue(name, value);
            return true;
        }
    return false;
}

void PlayerEventHandler::Register(Component& listener) {
    auto* l = dynamic_cast<PlayerEventListener*>(&listener);
    if (!l) return;
    std::erase_if(listeners_, [&](const Entry& e) { return e.component == &listener || !Live(e); });
    listeners_.push_back({&listener, l, listener.gameObject().id()});
}

void PlayerEventHandler::Unregister(Component& listener) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.component == &listener; });
}

size_t PlayerEventHandler::listenerCount() const {
    return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return Live(e) != nullptr; }));
}

PlayerEventHandler* PlayerEventHandler::Find(const Scene& scene) {
    if (GameObject* player = scene.FindWithTag("Player"))
        if (auto* h = player->GetComponent<PlayerEventHandler>()) return h;
    return scene.FindObjectOfType<PlayerEventHandler>();
}

}  // namespace ocels
