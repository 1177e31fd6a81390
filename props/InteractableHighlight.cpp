#include "props/InteractableHighlight.h"

#include "engine/core/GameObject.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"

namespace ocels {

const std::string& InteractableHighlight::highlightShader() {
    static const std::string shader = kHighlightShader;
    return shader;
}

Material* InteractableHighlight::material() {
    MeshRenderer* r = renderer_.get();
    return r ? &r->material() : nullptr;
}

void InteractableHighlight::Start() {
    highlightEnabled = GlobalState::difficulty == Difficulty::Casual || GlobalState::difficulty == Difficulty::Easy;
    if (!highlightEnabled) return;
    renderer_ = GetComponent<MeshRenderer>();
    if (Material* m = material()) originalShader = m->shader;
    playerHeart = PlayerManager::Instance().Heart();
}

void InteractableHighlight::Update() {
    if (!highlightEnabled) return;
    Material* m = material();
    if (!m) return;
    GameObject* heart = playerHeart.get();
    if (!heart) heart = (playerHeart = PlayerManager::Instance().Heart()).get();
    if (!heart) return;
    glm::vec3 d = transform().position() - heart->transform.position();
    float d2 = glm::dot(d, d);
    if (d2 < kRangeSquared) {
        if (m->shader != highlightShader()) m->shader = highlightShader();
        m->SetFloat(kOutlineWidth, (kRangeSquared - d2) / kWidthScale);
    } else if (m->shader != originalShader) {
        m->shader = originalShader;
    }
}

}  // namespace ocels
