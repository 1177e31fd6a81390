#include "props/CarOpen.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"

#include <glm/glm.hpp>

namespace ocels {

void CarOpen::Start() { player = scene().FindWithTag("Player"); }

void CarOpen::Update() {
    if (player) distance = glm::distance(transform().position(), player->transform.position());
    if (Input::GetKeyDown("F")) Toggle();
}

void CarOpen::OnMouseDown() { Toggle(); }

void CarOpen::Toggle() {
    if (distance >= kReach || !anim) return;
    anim->SetBool("o", close_);
    close_ = !close_;
}

}  // namespace ocels
