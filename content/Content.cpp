#include "content/Content.h"

#include "content/CharacterPoser.h"
#include "content/PropModels.h"
#include "content/SoundRecipes.h"

namespace ocels {

void RegisterContent() {
    PropModels::Register();
    CharacterPoser::Register();
    SoundRecipes::Register();
}

}  // namespace ocels
