#include "props/JackO.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"

namespace ocels {

void JackO::Clicked() {
    if (!playing_) {
        playing_ = true;
        Audio::PlaySound("JackO", {}, 1.0f, transform().position());
        StartCoroutine(Quiet());
    }
    InteractionEnd();
}

Task JackO::Quiet() {
    co_await Wait(kQuietFor);
    playing_ = false;
}

}  // namespace ocels
