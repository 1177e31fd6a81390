#pragma once
// A suitcase opens like a cupboard; the first time it is opened it also shows the short
// text of its journal entry and unlocks the entry.
#include "props/Cupboard.h"

#include <string>

namespace ocels {

class Suitcase : public Cupboard {
    OCELS_COMPONENT(Suitcase)
public:
    // Set in the scene: the journal entry it carries.
    std::string suitcase = "SUITCASE";

    void Clicked() override;
};

}  // namespace ocels
