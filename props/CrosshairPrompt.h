#pragma once
// The crosshair's help on a desktop: while the mouse looks around, it says when the
// crosshair rests on something that can be used (the ring opens and "Click to use" shows
// under it) and flashes when something is picked up (a bag, an ocel, a key, a potion).
#include "engine/core/Component.h"

namespace ocels {

class InteractionManager;
class Text;

class CrosshairPrompt : public Component {
    OCELS_COMPONENT(CrosshairPrompt)
public:
    Text* prompt = nullptr;  // under the crosshair (set in the scene)

    // Adds the prompt under the screen's centre of `hud` (a canvas).
    static CrosshairPrompt& AddTo(GameObject& hud);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    InteractionManager* Manager();
    InteractionManager* manager_ = nullptr;
};

}  // namespace ocels
