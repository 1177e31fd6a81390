#include "effects/Negatoscope.h"

#include "engine/render/Material.h"

namespace ocels {

// Lights on shows `darkTexture`, lights off `lightTexture`, as the scene pairs them.
void Negatoscope::On() {
    if (negatoscope) negatoscope->mainTexture = darkTexture;
}

void Negatoscope::Off() {
    if (negatoscope) negatoscope->mainTexture = lightTexture;
}

}  // namespace ocels
