#pragma once
// Placed in the first scene: once per launch, before any game, reads what the program keeps
// across launches into GlobalState: the first-run marker (through EncryptedValuesManager)
// and the number of games started, so the play counter goes on from where the last launch
// left it. Later visits of the scene read nothing again.
#include "engine/core/Component.h"

namespace ocels {

class LaunchValues : public Component {
    OCELS_COMPONENT(LaunchValues)

protected:
    void OnEnable() override;
};

}  // namespace ocels
