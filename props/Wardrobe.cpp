#include "props/Wardrobe.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/physics/Layers.h"
#include "props/PropContents.h"

namespace ocels {

void Wardrobe::Awake() {
    Interactable::Awake();
    PropContents::HandOut(gameObject());
}

void Wardrobe::Clicked() {
    Transform* t = &transform();
    const glm::vec3 position = t->position();
    const glm::quat rotation = t->rotation();
    const Hinge h = hinge;
    StartCoroutine(Tween::Float(0.0f, static_cast<float>(angle), kOpenSeconds, Ease::InOutQuad,
                                [t, position, rotation, h](float turned) {
                                    const glm::quat q = rotation * Hinge::Yaw(turned);
                                    t->SetRotation(q);
                                    t->SetPosition(h.PositionFor(position, rotation, q));
                                }));
    Audio::PlaySound("fx", "cupboardOpen", 1.0f, position);
    InteractionEnd();
    gameObject().layer = Layers::Default;
}

}  // namespace ocels
