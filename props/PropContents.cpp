#include "props/PropContents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace ocels {

Collider* PropContents::Find(GameObject& prop) {
    for (Transform* child : prop.transform.children())
        if (auto* c = child->gameObject().GetComponent<Collider>()) return c;
    return nullptr;
}

GameObject* PropContents::HandOut(GameObject& prop) {
    if (prop.transform.childCount() == 0) return nullptr;
    GameObject& holder = prop.scene().CreateObject(prop.name + " contents", prop.transform.parent());
    holder.transform.SetPosition(prop.transform.position());
    holder.transform.SetRotation(prop.transform.rotation());
    // Copied first: re-parenting changes the list being walked.
    std::vector<Transform*> things = prop.transform.children();
    for (Transform* t : things) t->SetParent(&holder.transform, true);
    return &holder;
}

}  // namespace ocels
