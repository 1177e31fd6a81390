#pragma once
// The note and the photo the player's lines find in the Mansion, shown over the whole
// screen the first time each is found (MANSION_NOTES_FOUND, MANSION_PHOTO_FOUND) while the
// game holds still; CloseStoryObject hides them and lets the game go on.
#include "rules/CustomSingleton.h"

namespace ocels {

class GameObject;

class FullscreenStoryObject : public CustomSingleton<FullscreenStoryObject> {
    OCELS_COMPONENT(FullscreenStoryObject)
public:
    GameObject* note = nullptr;   // set in the scene
    GameObject* photo = nullptr;

    void CloseStoryObject();
    bool IsShown() const { return shown_; }

protected:
    void Start() override;

private:
    void Show(GameObject* picture);

    bool shown_ = false;
    Subscription notes_, photos_;
};

}  // namespace ocels
