#include "monsters/CustomRizuziAudio.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Microphone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "engine/platform/Alert.h"
#include "engine/platform/PermissionService.h"
#include "monsters/PersistentCustomRizuziAudio.h"

#include <utility>

namespace ocels {

namespace {

constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kBlinkInterval = 0.3f;

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void CustomRizuziAudio::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    // A recording from earlier in this run can be heard again straight away.
    audioClip = PersistentCustomRizuziAudio::GetCustomRizuziSound();
    ActivatePreviewButton(audioClip != nullptr && Audio::HasVariation(kGroup, kVariation));
    Show(recordingIndicator, false);
    Show(progressBar, false);
}

void CustomRizuziAudio::RecordVoice() {
    PermissionService& permissions = PermissionService::Current();
    if (permissions.HasPermission(Permission::Microphone)) {
        StartCoroutine(Record());
        return;
    }
    permissions.RequestPermission(Permission::Microphone);
    StartCoroutine(WaitForPermission());
}

Task CustomRizuziAudio::WaitForPermission() {
    PermissionService& permissions = PermissionService::Current();
    for (;;) {
        co_await NextFrame();
        if (permissions.HasPermission(Permission::Microphone)) {
            co_await Record();
            co_return;
        }
        if (permissions.WasDeclined(Permission::Microphone)) {
            // The earlier recording, if any, stays.
            Alert::Show({Localization::Get("Permission1"), Localization::Get("Permission2b"), Localization::Get("OK")});
            co_return;
        }
    }
}

Task CustomRizuziAudio::Record() {
    if (isRecordingInProgress || !Engine::Exists() || Engine::Current().activeSceneName() != "Menu") co_return;
    if (recordButton) recordButton->interactable = false;
    Show(recordImage, false);
    isRecordingInProgress = true;
    ActivatePreviewButton(false);
    if (playButton) playButton->interactable = false;
    if (playButtonText) playButtonText->color = kGrey;
    Audio::StopAllOfSound("Menu");
    Audio::DeleteVariation(soundGroupName, soundVartiationName);
    std::shared_ptr<const AudioClip> previous = std::exchange(audioClip, nullptr);

    co_await Wait(0.5f);
    std::string error;
    std::shared_ptr<AudioClip> clip = MicrophoneService::Current().Start(recordingTime, kFrequency, error);
    if (clip) {
        audioClip = clip;
        PersistentCustomRizuziAudio::SetCustomRizuziSound(clip);
        Show(recordingIndicator, true);
        timeWhenRecordingStarted = Time::time();
        lastBlink = timeWhenRecordingStarted;
        Show(progressBar, true);
        co_await Wait(static_cast<float>(recordingTime) + 0.5f);
        MicrophoneService::Current().End();
        Show(progressBar, false);
        Audio::AddVariationFromClip(soundGroupName, soundVartiationName, audioClip, 1.0f, 1.0f);
    } else {
        // Nothing to record from: say why, and keep the voice recorded before.
        Log::Warn("no voice recorded: " + error);
        Alert::Show({Localization::Get("NoMicrophone"), error, Localization::Get("OK")});
        audioClip = std::move(previous);
        if (audioClip) Audio::AddVariationFromClip(soundGroupName, soundVartiationName, audioClip, 1.0f, 1.0f);
    }
    if (playButton) playButton->interactable = true;
    if (playButtonText) playButtonText->color = kWhite;
    ActivatePreviewButton(audioClip != nullptr);
    isRecordingInProgress = false;
    if (recordButton) recordButton->interactable = true;
    Show(recordingIndicator, false);
    Show(recordImage, true);
}

void CustomRizuziAudio::Update() {
    if (isRecordingInProgress) {
        MicrophoneService::Current().Pump();
        const float now = Time::time();
        if (progressBarFill) progressBarFill->fillAmount = (now - timeWhenRecordingStarted) / float(recordingTime);
        if (recordingIndicator && now - lastBlink >= kBlinkInterval && progressBar && progressBar->activeSelf()) {
            recordingIndicator->SetActive(!recordingIndicator->activeSelf());
            lastBlink = now;
        }
    }
    if (isPreviewPlaying) {
        const float elapsed = Time::time() - timeWhenPreviewStarted;
        if (progressBarFill) progressBarFill->fillAmount = elapsed / float(recordingTime);
        if (elapsed >= float(recordingTime)) EndPreview();
    }
}

void CustomRizuziAudio::ToggleSound() {
    if (Audio::IsSoundGroupPlaying(soundGroupName)) {
        EndPreview();
        return;
    }
    Show(progressBar, true);
    timeWhenPreviewStarted = Time::time();
    isPreviewPlaying = true;
    Audio::StopAllOfSound("Menu");
    Audio::PlaySound(soundGroupName, {}, 1.0f);
    Show(previewPlayImage ? &previewPlayImage->gameObject() : nullptr, false);
    Show(previewStopImage ? &previewStopImage->gameObject() : nullptr, true);
}

void CustomRizuziAudio::EndPreview() {
    Audio::StopAllOfSound(soundGroupName);
    isPreviewPlaying = false;
    Show(previewPlayImage ? &previewPlayImage->gameObject() : nullptr, true);
    Show(previewStopImage ? &previewStopImage->gameObject() : nullptr, false);
    Show(progressBar, false);
}

void CustomRizuziAudio::ActivatePreviewButton(bool isActive) {
    Show(previewPlayImage ? &previewPlayImage->gameObject() : nullptr, true);
    Show(previewStopImage ? &previewStopImage->gameObject() : nullptr, false);
    if (previewButton) previewButton->interactable = isActive;
    const glm::vec4 tint = isActive ? kWhite : kGrey;
    if (previewPlayImage) previewPlayImage->color = tint;
    if (previewStopImage) previewStopImage->color = tint;
}

}  // namespace ocels
