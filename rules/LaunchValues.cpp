#include "rules/LaunchValues.h"

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "rules/EncryptedValuesManager.h"
#include "rules/GlobalState.h"
#include "storage/StoredKeys.h"

namespace ocels {

void LaunchValues::OnEnable() {
    if (GlobalState::launchLoaded) return;
    GlobalState::launchLoaded = true;
    // Its first enable loads the marker; a manager of this scene, or a new one.
    if (!GetComponent<EncryptedValuesManager>()) gameObject().AddComponent<EncryptedValuesManager>();
    GlobalState::playCounter = PlayerPrefs::GetInt(StoredKeys::PLAY_COUNTER, 0);
}

}  // namespace ocels
