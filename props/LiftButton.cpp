#include "props/LiftButton.h"

#include "engine/audio/Audio.h"
#include "props/Lift.h"

namespace ocels {

void LiftButton::OnMouseDown() {
    if (!lift) return;
    Audio::PlaySound3DAtTransform("fx", transform(), "liftButton");
    if (stop > 0) lift->call(stop);
    else lift->dawnn();
}

}  // namespace ocels
