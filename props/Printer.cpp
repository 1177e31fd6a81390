#include "props/Printer.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "rules/Utils.h"

namespace ocels {

void Printer::Start() {
    if (page) page->SetActive(false);
}

void Printer::Clicked() {
    if (coll) coll->SetEnabled(false);
    Audio::PlaySound3DAtTransform("fx", transform(), "printer");
    InteractionEnd();
    StartCoroutine(Print());
}

Task Printer::Print() {
    co_await Utils::GetDelay(kPrintSeconds);
    if (page) page->SetActive(true);
    if (pageAnimation) pageAnimation->Play();
}

}  // namespace ocels
