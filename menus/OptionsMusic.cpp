#include "menus/OptionsMusic.h"

#include "engine/audio/Audio.h"
#include "engine/core/Widgets.h"
#include "rules/GlobalState.h"

namespace ocels {

void OptionsMusic::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (slider) slider->SetValueWithoutNotify(GlobalState::MusicVolume());
}

void OptionsMusic::OnValueChanged(float value) {
    GlobalState::SetMusicVolume(value);
    Audio::SetPlaylistMasterVolume(value);
}

}  // namespace ocels
