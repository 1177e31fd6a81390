/*
 * Plays one tune per tap through a coroutine that opens the lid, sounds the tune and closes up by
 * itself; a tap while isPlaying is set cancels that coroutine and closes the box at once.
 */
#include "props/MusicBox.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/render/MeshRenderer.h"
#include "rules/Utils.h"

namespace ocels {

void MusicBox::Clicked() {
    if (firstTime) {
        firstTime = false;
        if (meshRenderer && materialAfterInteraction) meshRenderer->SetSharedMaterial(materialAfterInteraction);
    }
    if (isPlaying) {
        StopCoroutine(playing);
        StopMusic();
        // The cancelled coroutine may not have reached its own InteractionEnd, so this path ends
        // the interaction itself.
        InteractionEnd();
        return;
    }
    playing = StartCoroutine(Play());
}

Task MusicBox::Play() {
    isPlaying = true;
    if (anim) anim->Play(openBox);
    co_await Utils::GetDelay(kOpenSeconds);
    Audio::PlaySound3DAtTransform("fx", transform(), "musicBox");
    if (anim) anim->Play(playMusic);
    InteractionEnd();
    co_await Utils::GetDelay(kTuneSeconds);
    StopMusic();
}

void MusicBox::StopMusic() {
    Audio::StopAllSoundsOfTransform(transform());
    if (anim) anim->Play(closeBox);
    isPlaying = false;
}

}  // namespace ocels
