#pragma once
// A globe that spins when tapped; the first time it also unlocks its journal entry and,
// when it has one, takes on its handled look.
#include "props/Interactable.h"

#include <memory>
#include <string>

namespace ocels {

class LegacyAnimation;
class Material;

class Globe : public Interactable {
    OCELS_COMPONENT(Globe)
public:
    // Set in the scene.
    LegacyAnimation* anim = nullptr;
    std::string journalEntry;
    std::shared_ptr<Material> materialAfterInteraction;

    void Clicked() override;
};

}  // namespace ocels
