#pragma once
// The subtitle of a monster that speaks (a journal entry plays its line): shown for 5 s,
// or until the monster view opens or closes.
#include "engine/core/Component.h"
#include "engine/core/MessageBus.h"

#include <string>

namespace ocels {

class GameObject;
class Text;

class MonstersVoiceLabel : public Component {
    OCELS_COMPONENT(MonstersVoiceLabel)
public:
    static constexpr float kShowSeconds = 5.0f;

    Text* textField = nullptr;         // set in the scene
    GameObject* background = nullptr;  // set in the scene
    bool isShown = false;
    float startTime = 0.0f;

    // Shows the monster's line.
    void Show(const std::string& line);

protected:
    void Awake() override;
    void Update() override;

private:
    void Hide();

    Subscription ghostVision_;
};

}  // namespace ocels
