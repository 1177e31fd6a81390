#pragma once
// The base of every prop the player can use by tapping it. A class-wide lock lets one
// prop carry out its use at a time: TryInteract takes it and calls Clicked, and every
// prop's Clicked must end (at once or when its animation or sound ends) with
// InteractionEnd(), which frees it. Props that also answer a direct mouse press (the
// desktop way) say so; that path runs Clicked without the lock, the reach or the debounce.
#include "engine/core/Component.h"

namespace ocels {

class Interactable : public Component {
    OCELS_COMPONENT(Interactable)
public:
    // True from the moment a prop starts its use until it calls InteractionEnd. It lives
    // for the whole run; the interaction manager frees it when a level starts.
    static inline bool isAnyActive = false;

    // Uses the prop unless another prop's use is in progress.
    virtual void TryInteract();
    // The prop's own use; nothing here.
    virtual void Clicked() {}
    // Frees the lock.
    static void InteractionEnd() { isAnyActive = false; }

    // Whether a mouse press on the prop's collider runs Clicked directly.
    virtual bool AnswersMousePress() const { return false; }

protected:
    // Makes sure the level has an interaction manager and the click path. A prop that
    // has its own Awake calls this one first.
    void Awake() override;
    void OnMouseDown() override;
};

}  // namespace ocels
