#pragma once
// A parked car whose alarm goes off when the player clicks it from within 5 m: its
// animator's "o" is set for 3 s, and the alarm state's start sounds the siren (alaram).
#include "engine/core/Component.h"

#include <memory>

namespace ocels {

class Animator;
class AudioSource;
class GameObject;
struct AudioClip;

class carAlaram : public Component {
    OCELS_COMPONENT(carAlaram)
public:
    static constexpr float kReach = 5.0f;
    static constexpr float kAlarmSeconds = 3.0f;

    GameObject* player = nullptr;  // tagged "Player", taken at start
    float distance = 0.0f;
    // Set in the scene.
    Animator* anim = nullptr;
    std::shared_ptr<const AudioClip> alaramsoound;
    AudioSource* sourcea = nullptr;

    // Sounds the siren once (the alarm animation's event).
    void alaram();

protected:
    void Start() override;
    void Update() override;
    void OnMouseDown() override;

private:
    Task Alarm();
};

}  // namespace ocels
