#pragma once
// A portal Charlie travels by (tag "portal"): it walks to the entry point in front of it,
// fades into it, and comes out of another. Only the kinds that travel by portals keep
// them; for any other monster each portal switches itself off when first enabled.
#include "engine/core/Component.h"
#include "rules/Enumerations.h"

namespace ocels {

class Transform;

class CharliePortal : public Component {
    OCELS_COMPONENT(CharliePortal)
public:
    // Set in the scene: the walkable spot in front of the portal.
    Transform* entryPoint = nullptr;
    // This is the portal Charlie comes out of next.
    bool isNext = false;

    Transform* GetEntryPoint() const { return entryPoint; }
    void SetAsNext() { isNext = true; }
    void SetAsPrev() { isNext = false; }

    // Charlie, Double and the kinds that move like Charlie: Sorcerer, GhostW, Demon, Ocel.
    static bool TravelsByPortals(Enemy e);

protected:
    void OnEnable() override;

private:
    bool enabledBefore_ = false;
};

}  // namespace ocels
