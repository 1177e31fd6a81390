#include "props/Globe.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/render/MeshRenderer.h"
#include "props/JournalUnlock.h"

namespace ocels {

void Globe::Clicked() {
    if (anim) anim->Play();
    if (JournalUnlock::IfLocked(journalEntry, &transform()) && materialAfterInteraction)
        if (auto* r = GetComponent<MeshRenderer>()) r->SetSharedMaterial(materialAfterInteraction);
    InteractionEnd();
}

}  // namespace ocels
