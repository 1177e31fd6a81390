#include "props/Drawer.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace ocels {

void Drawer::Start() {
    Furniture::Start();
    soundGroupName = "drawer";
    startPosition = transform().position();
}

void Drawer::Clicked() {
    // Seen before the toggle: an open drawer goes back in.
    if (endTransform) {
        const glm::vec3 open = endTransform->position();
        const glm::vec3 from = isOpen ? open : startPosition, to = isOpen ? startPosition : open;
        StartCoroutine(Move([this, from, to](float k) { Place(glm::mix(from, to, k)); }));
    }
    Furniture::Clicked();
}

void Drawer::Place(const glm::vec3& p) {
    if (rigidb) rigidb->SetPosition(p);
    else transform().SetPosition(p);
}

}  // namespace ocels
