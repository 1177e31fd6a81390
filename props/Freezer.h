#pragma once
// A freezer whose door swings open like a cupboard's, with its own hum and clunk; the
// first time it is opened it unlocks its journal entry.
#include "props/Cupboard.h"

#include <string>

namespace ocels {

class Freezer : public Cupboard {
    OCELS_COMPONENT(Freezer)
public:
    std::string journalEntry;  // set in the scene

    void Clicked() override;

protected:
    void Awake() override;
};

}  // namespace ocels
