#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/core/Transform.h"

namespace ocels {

void AudioListener::OnEnable() { Audio::SetListener(transform().position(), transform().forward()); }

void AudioListener::LateUpdate() { Audio::SetListener(transform().position(), transform().forward()); }

}  // namespace ocels
