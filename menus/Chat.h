#pragma once
// The story intro ("Chat") before a new player's first game in the house (after the first
// run's Prison game): the level's
// conversation typed out on a phone with its sound, and a tap to go on to the loading screen.
#include "engine/core/Component.h"
#include "rules/Enumerations.h"

#include <initializer_list>

namespace ocels {

class GameObject;
class Text;

class Chat : public Component {
    OCELS_COMPONENT(Chat)
public:
    static constexpr const char* kScene = "Chat";

    // Set in the scene.
    Text* chatText = nullptr;
    GameObject* tapToContinue = nullptr;
    GameObject* mansion = nullptr;
    GameObject* hospital = nullptr;
    bool canBeSkipped = false;

    // The tap-to-continue control.
    void Loading();
    // The typewriter reached its last character: the typing stops.
    void MuteSound();

    // What both story screens do as they come up: the screen stays awake and the sounds play
    // at the music's volume. Shows `shown` among `conversations` and answers its text.
    static Text* PrepareScreen(std::initializer_list<GameObject*> conversations, GameObject* shown);

    // Whether Play goes through the intro: a new player's first standard game in the house,
    // once a first game (the Prison's) has been played.
    static bool TellsTheStoryBefore(Level level, Mode mode);

protected:
    void OnEnable() override;

private:
    Task Intro();
    TaskHandle task_;
    bool enabledOnce_ = false;
    bool left_ = false;
};

}  // namespace ocels
