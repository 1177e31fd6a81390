/*
 * Runs the registration of six content groups one after another, so a single call from outside
 * fills the engine's registries with them.
 */
#include "content/Content.h"

#include "content/CharacterPoser.h"
#include "content/NoisePropModels.h"
#include "content/PortraitModels.h"
#include "content/OutdoorModels.h"
#include "content/PropModels.h"
#include "content/SoundRecipes.h"

namespace ocels {

void RegisterContent() {
    PropModels::Register();
    OutdoorModels::Register();
    NoisePropModels::Register();
    PortraitModels::Register();
    CharacterPoser::Register();
    SoundRecipes::Register();
}

}  // namespace ocels
