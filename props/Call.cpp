#include "props/Call.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "props/Phone.h"

namespace ocels {

void Call::Clicked() {
    if (phone) {
        Audio::StopAllSoundsOfTransform(phone->transform());
        if (firstTime) {
            Audio::PlaySound3DAtTransform("fx", phone->transform(), "rickroll");
            phone->firstTime = false;
            firstTime = false;
        } else {
            Audio::PlaySound3DAtTransform("fx", phone->transform(), "phonePutDown");
            if (phone->phoneCollider) phone->phoneCollider->SetEnabled(false);
        }
    }
    InteractionEnd();
}

}  // namespace ocels
