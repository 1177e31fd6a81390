#include "menus/Chat.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/platform/Application.h"
#include "menus/ScreenBuilder.h"
#include "menus/TutorialManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

bool Chat::TellsTheStoryBefore(Level level, Mode mode) {
    // A new player's first game is the Prison's; the story of the house starts with the
    // first game in it after that one.
    return mode == Mode::STANDARD && level == Level::Mansion && GlobalState::playCounter > 0 &&
           TutorialManager::ShouldPlayTutorial();
}

Text* Chat::PrepareScreen(std::initializer_list<GameObject*> conversations, GameObject* shown) {
    Application::SetScreenNeverSleeps(true);
    Audio::SetMasterVolume(GlobalState::MusicVolume());
    Audio::SetPlaylistMasterVolume(GlobalState::MusicVolume());
    for (GameObject* conversation : conversations) SetShown(conversation, conversation == shown);
    return shown ? shown->GetComponent<Text>() : nullptr;
}

void Chat::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    Observe(Messages::TYPEWRITER_FINISHED, [this] { MuteSound(); });
    if (Text* text = PrepareScreen({mansion, hospital}, GlobalState::level == Level::Hospital ? hospital : mansion))
        chatText = text;
    task_ = StartCoroutine(Intro());
}

Task Chat::Intro() {
    Audio::PlaySound3DAtTransform("Intro", transform(), "typing", 1.0f);
    co_await Wait(1.0f);
    SetShown(tapToContinue, true);
    canBeSkipped = true;
}

void Chat::MuteSound() { Audio::StopSoundGroupOfTransform(transform(), "Intro"); }

void Chat::Loading() {
    if (left_) return;
    left_ = true;
    MuteSound();
    if (task_) StopCoroutine(task_);
    Engine::Current().LoadScene("Loading");
}

}  // namespace ocels
