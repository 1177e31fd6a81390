#include "menus/OptionsSounds.h"

#include "engine/audio/Audio.h"
#include "engine/core/Widgets.h"
#include "rules/GlobalState.h"

namespace ocels {

void OptionsSounds::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    const float v = GlobalState::newsound.value_or(0.3f);
    if (slider) slider->SetValueWithoutNotify(v);
    Audio::SetMasterVolume(v);
    Audio::SetPlaylistMasterVolume(v);
}

void OptionsSounds::OnValueChanged(float value) {
    GlobalState::newsound = value;
    GlobalState::SetMusicVolume(value);
    Audio::SetMasterVolume(value);
    Audio::SetPlaylistMasterVolume(value);
}

}  // namespace ocels
