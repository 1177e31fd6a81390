#include "rules/EncryptedValuesManager.h"

#include "engine/store/SecurePrefs.h"
#include "rules/GlobalState.h"
#include "storage/StoredKeys.h"

namespace ocels {

void EncryptedValuesManager::OnEnable() {
    if (loaded_) return;
    loaded_ = true;
    // Nothing in the game writes this key, so every launch starts as a first run here; the
    // consent screen and the streak settle the flag afterwards.
    GlobalState::playingFirstTime = SecurePrefs::GetInt(StoredKeys::PLAYING_FIRST_TIME, 1) == 1;
}

}  // namespace ocels
