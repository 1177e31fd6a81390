#pragma once
// The story outro ("Outro") after a won standard game against one of the house monsters:
// the monster's conversation on the phone, typed out with its sound, and a tap to go on to
// the results (straight to "Win" after the downloadable levels, through the transit
// screen after the Mansion and the first-run levels).
#include "engine/core/Component.h"

namespace ocels {

class GameObject;
class Text;

class ChatOutro : public Component {
    OCELS_COMPONENT(ChatOutro)
public:
    // Set in the scene.
    Text* chatText = nullptr;
    GameObject* rizuzi = nullptr;
    GameObject* charlie = nullptr;
    GameObject* goodBoy = nullptr;
    GameObject* tapToContinue = nullptr;

    // The tap-to-continue control.
    void LoadMenu();
    // The typewriter reached its last character: the typing stops.
    void MuteSound();

protected:
    void OnEnable() override;

private:
    Task Conversation();
    bool enabledOnce_ = false;
};

}  // namespace ocels
