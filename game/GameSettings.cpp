#include "game/GameSettings.h"

#include "effects/ScreenFader.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"
#include "services/CustomEvents.h"
#include "storage/StoredKeys.h"

namespace ocels {

void GameSettings::Start() {
    // Off then on: whatever the last scene left, the fader ends up wanting the picture
    // visible, and a fresh fader (covered at creation) fades the new scene in.
    ScreenFader& fader = ScreenFader::Instance();
    fader.fadeIn = false;
    fader.fadeIn = true;

    Audio::SetMasterVolume(GlobalState::MusicVolume());
    Audio::SetPlaylistMasterVolume(GlobalState::MusicVolume());
    GlobalState::Sensitivity();  // fills the cache before the task reads it

    GlobalState::wasChased = false;
    GameObject* player = PlayerManager::Instance().Player();
    playerInput = player ? player->GetComponent<FirstPersonInput>() : nullptr;
    GlobalState::ocelUsed = false;
    GlobalState::gameTime = 0.0f;

    StartCoroutine(SetSensitivity());

    GlobalState::playCounter += 1;
    GlobalState::collectedOcels = 0;
    GlobalState::gameWon = false;
    PlayerPrefs::SetInt(StoredKeys::PLAY_COUNTER, GlobalState::playCounter);

    CustomEvents::SendEvent("Start", {"Enemy", ToString(GlobalState::enemy),
                                      "Level", ToString(GlobalState::level),
                                      "Difficulty", ToString(GlobalState::difficulty),
                                      "Mode", ToString(GlobalState::mode),
                                      "Play counter", GlobalState::playCounter});
}

Task GameSettings::SetSensitivity() {
    co_await Wait{kSensitivityDelay};
    // Half a second in, the controller has run its own start-up (which sets its defaults),
    // so these values are the ones that stay.
    FirstPersonInput* input = playerInput.get();
    if (!input) co_return;
    float value = GlobalState::Sensitivity();
    input->SetLookSensitivity(value, value);
    input->RefreshDefaultState();
}

}  // namespace ocels
