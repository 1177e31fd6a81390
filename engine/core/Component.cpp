#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace ocels {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform; }
Scene& Component::scene() const { return gameObject_->scene(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Scene& s = scene();
    if (s.building() || destroyed_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) {
        s.Activate(*this);
    } else if (enabledCalled_) {
        // Disabling a component keeps its tasks running; only deactivating the object stops them.
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

TaskHandle Component::StartCoroutine(Task task) {
    if (destroyed_ || !gameObject_->activeInHierarchy()) {
        Log::Warn("a timed task of " + std::string(typeName()) + " on '" + gameObject_->name +
                  "' was not started: the object is inactive or destroyed");
        return {};
    }
    return scene().scheduler().Start(std::move(task), this);
}

void Component::StopCoroutine(TaskHandle handle) { scene().scheduler().Stop(handle); }
void Component::StopAllCoroutines() { scene().scheduler().StopAll(this); }
bool Component::IsRunning(TaskHandle handle) const { return scene().scheduler().IsRunning(handle); }

}  // namespace ocels
