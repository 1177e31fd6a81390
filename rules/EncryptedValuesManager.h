#pragma once
// Loads the first-run marker from the protected store when the scene comes up.
#include "rules/CustomSingleton.h"

namespace ocels {

class EncryptedValuesManager : public CustomSingleton<EncryptedValuesManager> {
    OCELS_COMPONENT(EncryptedValuesManager)

protected:
    // The first time only: GlobalState::playingFirstTime from "PLAYING_FIRST_TIME".
    void OnEnable() override;

private:
    bool loaded_ = false;
};

}  // namespace ocels
