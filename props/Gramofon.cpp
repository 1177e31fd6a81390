#include "props/Gramofon.h"

#include "engine/audio/Audio.h"
#include "props/JournalUnlock.h"
#include "props/RecordPlayer.h"
#include "rules/GlobalState.h"
#include "rules/Utils.h"

namespace ocels {

void Gramofon::Start() { gramofon = GetComponentInChildren<RecordPlayer>(true); }

void Gramofon::Clicked() {
    if (GlobalState::level == Level::Hospital) JournalUnlock::IfLocked(journalEntryGramofon, &transform());
    if (!isLocked) {
        turnOn = !turnOn;
        if (gramofon) gramofon->recordPlayerActive = turnOn;
        if (!turnOn) Audio::StopAllSoundsOfTransform(transform());
        StartCoroutine(Lock(turnOn));
    }
    InteractionEnd();
}

Task Gramofon::Lock(bool thenPlay) {
    isLocked = true;
    co_await Utils::GetDelay(kLockSeconds);
    isLocked = false;
    if (thenPlay) Audio::PlaySound3DAtTransform("fx", transform(), "frenchSong");
}

}  // namespace ocels
