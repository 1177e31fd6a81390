#pragma once
// A music box: a tap opens its lid and, a second later, its tune plays; it closes by
// itself when the tune is over (29 s after the tap), or at the next tap. The first tap
// leaves it looking handled.
#include "props/Interactable.h"

#include <memory>
#include <string>

namespace ocels {

class LegacyAnimation;
class Material;
class MeshRenderer;

class MusicBox : public Interactable {
    OCELS_COMPONENT(MusicBox)
public:
    static constexpr float kOpenSeconds = 1.0f;
    static constexpr float kTuneSeconds = 28.0f;

    // Set in the scene.
    std::string openBox = "openBox", playMusic = "playMusic", closeBox = "closeBox";  // clips of `anim`
    LegacyAnimation* anim = nullptr;
    MeshRenderer* meshRenderer = nullptr;
    std::shared_ptr<Material> materialAfterInteraction;

    bool isPlaying = false;
    TaskHandle playing;
    bool firstTime = true;

    void Clicked() override;

private:
    Task Play();
    void StopMusic();
};

}  // namespace ocels
