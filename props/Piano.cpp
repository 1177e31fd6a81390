/*
 * Sounds a note at once, then holds the interaction for 0.2 s before ending it.
 */
#include "props/Piano.h"

#include "engine/audio/Audio.h"
#include "rules/Utils.h"

namespace ocels {

void Piano::Clicked() {
    Audio::PlaySound3DAtTransform("Piano", transform());
    StartCoroutine(Release());
}

Task Piano::Release() {
    co_await Utils::GetDelay(kNoteHold);
    InteractionEnd();
}

}  // namespace ocels
