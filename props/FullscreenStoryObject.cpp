#include "props/FullscreenStoryObject.h"

#include "content/StoryPictures.h"
#include "engine/core/GameObject.h"
#include "props/LevelPause.h"
#include "rules/Messages.h"

namespace ocels {

void FullscreenStoryObject::Start() {
    // Each picture once a game: its observer goes with its first message.
    notes_ = Subscription(MessageBus::AddListener(Messages::MANSION_NOTES_FOUND, [this] {
        notes_.Reset();
        Show(note);
    }));
    photos_ = Subscription(MessageBus::AddListener(Messages::MANSION_PHOTO_FOUND, [this] {
        photos_.Reset();
        Show(photo);
    }));
}

void FullscreenStoryObject::Show(GameObject* picture) {
    // Drawn when first wanted: the two pictures are 2.6 MB of pixels most games never show.
    StoryPictures::Register();
    LevelPause::On();
    shown_ = true;
    if (picture) picture->SetActive(true);
}

void FullscreenStoryObject::CloseStoryObject() {
    LevelPause::Off();
    shown_ = false;
    if (note) note->SetActive(false);
    if (photo) photo->SetActive(false);
}

}  // namespace ocels
