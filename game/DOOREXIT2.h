#pragma once
// A plain second exit: pressed once enough bags are in, it goes back to the menu.
#include "engine/core/Component.h"

namespace ocels {

class DOOREXIT2 : public Component {
    OCELS_COMPONENT(DOOREXIT2)
public:
    // A direct press on the door's collider.
    void OnMouseDown() override;

protected:
    void Awake() override;
};

}  // namespace ocels
