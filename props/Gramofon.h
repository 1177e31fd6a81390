#pragma once
// A gramophone: a tap starts the record (the song begins a second later, once the arm is
// down) or stops it. For a second after each tap it does not answer. In the Hospital it
// also unlocks its journal entry the first time.
#include "props/Interactable.h"

#include <string>

namespace ocels {

class RecordPlayer;

class Gramofon : public Interactable {
    OCELS_COMPONENT(Gramofon)
public:
    static constexpr float kLockSeconds = 1.0f;

    bool turnOn = false;
    RecordPlayer* gramofon = nullptr;  // taken at start
    bool isLocked = false;
    std::string journalEntryGramofon;  // set in the scene

    void Clicked() override;

protected:
    void Start() override;

private:
    Task Lock(bool thenPlay);
};

}  // namespace ocels
