#include "props/Cupboard.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "props/PropContents.h"

namespace ocels {

void Cupboard::Awake() {
    Furniture::Awake();
    PropContents::HandOut(gameObject());
}

void Cupboard::Start() {
    Furniture::Start();
    soundGroupName = "cupboard";
    startRotation = rigidb ? rigidb->rotation() : transform().rotation();
    startPosition = transform().position();
}

void Cupboard::Clicked() {
    if (endTransform) {
        const glm::quat open = endTransform->rotation();
        StartCoroutine(isOpen ? Turn(open, startRotation) : Turn(startRotation, open));
    }
    Furniture::Clicked();
}

Task Cupboard::Turn(glm::quat from, glm::quat to) {
    if (furnitureCollider) furnitureCollider->SetEnabled(false);
    co_await Move([this, from, to](float k) { Pose(glm::slerp(from, to, k)); });
    if (furnitureCollider) furnitureCollider->SetEnabled(true);
}

void Cupboard::Pose(const glm::quat& q) {
    const glm::vec3 p = hinge.PositionFor(startPosition, startRotation, q);
    if (rigidb) {
        rigidb->SetRotation(q);
        rigidb->SetPosition(p);
    } else {
        transform().SetRotation(q);
        transform().SetPosition(p);
    }
}

}  // namespace ocels
