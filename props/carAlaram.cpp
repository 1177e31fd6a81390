#include "props/carAlaram.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "rules/Utils.h"

#include <glm/glm.hpp>

namespace ocels {

void carAlaram::Start() { player = scene().FindWithTag("Player"); }

void carAlaram::Update() {
    if (player) distance = glm::distance(transform().position(), player->transform.position());
}

void carAlaram::OnMouseDown() {
    if (distance < kReach && anim) StartCoroutine(Alarm());
}

Task carAlaram::Alarm() {
    anim->SetBool("o", true);
    co_await Utils::GetDelay(kAlarmSeconds);
    anim->SetBool("o", false);
}

void carAlaram::alaram() {
    if (sourcea && alaramsoound) sourcea->PlayOneShot(alaramsoound);
}

}  // namespace ocels
