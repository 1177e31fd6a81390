#pragma once
// The custom monster's voice recorder in the menu's editor: records 3 s from the microphone
// (after the permission), keeps the clip for the level, and plays it back on demand, with a
// progress bar for both and a blinking light while recording.
#include "rules/CustomSingleton.h"

#include <memory>

namespace ocels {

struct AudioClip;
class Button;
class GameObject;
class Image;
class Text;

class CustomRizuziAudio : public CustomSingleton<CustomRizuziAudio> {
    OCELS_COMPONENT(CustomRizuziAudio)
public:
    static constexpr const char* kGroup = "CustomRizuzi";
    static constexpr const char* kVariation = "customSound";
    static constexpr int kFrequency = 44100;

    std::shared_ptr<const AudioClip> audioClip;
    int recordingTime = 3;
    const char* soundGroupName = kGroup;
    const char* soundVartiationName = kVariation;
    bool isRecordingInProgress = false;
    bool isPreviewPlaying = false;
    float timeWhenRecordingStarted = 0.0f;
    float timeWhenPreviewStarted = 0.0f;
    float lastBlink = 0.0f;

    // Set in the scene; any may be absent.
    Button* recordButton = nullptr;
    GameObject* recordImage = nullptr;
    Button* previewButton = nullptr;     // play/stop of the recording
    Image* previewPlayImage = nullptr;
    Image* previewStopImage = nullptr;
    Button* playButton = nullptr;        // the editor's start of the game
    Text* playButtonText = nullptr;
    GameObject* recordingIndicator = nullptr;
    GameObject* progressBar = nullptr;
    Image* progressBarFill = nullptr;

    // The record button: asks for the microphone when needed, then records.
    void RecordVoice();
    // The play/stop button: plays the recording, or stops it.
    void ToggleSound();
    void ActivatePreviewButton(bool isActive);

protected:
    void OnEnable() override;
    void Update() override;

private:
    Task WaitForPermission();
    Task Record();
    void EndPreview();

    bool enabledOnce_ = false;
};

}  // namespace ocels
