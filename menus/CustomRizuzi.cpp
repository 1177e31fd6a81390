#include "menus/CustomRizuzi.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "engine/platform/ImageFile.h"
#include "engine/platform/Toast.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/TextureRegistry.h"
#include "menus/MenuContentWindow.h"
#include "monsters/CustomRizuziFace.h"
#include "monsters/CustomRizuziSettings.h"
#include "rules/GlobalState.h"
#include "services/CustomEvents.h"

#include <algorithm>
#include <filesystem>

namespace ocels {

namespace {

constexpr float kDragSpeed = 0.06f;
constexpr float kPinchSpeed = 0.2f;
constexpr float kMinScale = 0.2f;
constexpr float kMaxScale = 5.0f;

// A touch position in screen pixels from the bottom-left, as the gestures measure them.
glm::vec2 Pixels(glm::vec2 topLeftUnit) {
    const auto& s = Input::state();
    return {topLeftUnit.x * float(s.screenWidth), (1.0f - topLeftUnit.y) * float(s.screenHeight)};
}
glm::vec2 PixelDelta(glm::vec2 topLeftDelta) {
    const auto& s = Input::state();
    return {topLeftDelta.x * float(s.screenWidth), -topLeftDelta.y * float(s.screenHeight)};
}

float Wrap01(float v) {
    if (v > 1.0f) v -= 1.0f;
    if (v < 0.0f) v += 1.0f;
    return v;
}

}  // namespace

void CustomRizuzi::OnEnable() { updateTextureParams(); }

void CustomRizuzi::ShowCustomRizuzi() {
    if (customRizuziPreview) customRizuziPreview->SetEnabled(true);
    MenuContentWindow::Instance().ShowCustomRizuzi();
    // The editor is a screen of its own: the menu steps aside so the preview shows.
    if (menuPanel) menuPanel->SetActive(false);
    ShowSavedPicture();
    updateTextureParams();
}

void CustomRizuzi::ShowSavedPicture() {
    // The picture chosen in an earlier run, until another is chosen.
    if (!maskMaterial || maskMaterial->GetTexture("_MainTex") == CustomRizuziFace::kMaskTexture) return;
    std::error_code ec;
    if (!std::filesystem::exists(CustomRizuziSettings::Path(), ec)) return;
    auto picture = ImageFile::Load(CustomRizuziSettings::Path());
    if (!picture || picture->height <= 0) return;
    _yScale = _xScale * float(picture->width) / float(picture->height);
    ImageFile::FlipRows(*picture);
    TextureRegistry::SetPixels(CustomRizuziFace::kMaskTexture, picture->width, picture->height, std::move(picture->rgba));
    maskMaterial->SetTexture("_MainTex", CustomRizuziFace::kMaskTexture);
}

void CustomRizuzi::CloseWindow() {
    if (customRizuziPreview) customRizuziPreview->SetEnabled(false);
}

void CustomRizuzi::Update() {
    if (!window || !window->activeInHierarchy()) return;
    // A file dropped onto the window is chosen as if its path had been typed.
    if (!Input::DroppedFiles().empty()) ChooseFromFile(Input::DroppedFiles().back());
    Gestures();
}

void CustomRizuzi::Gestures() {
    const auto& touches = Input::Touches();
    const float dt = Time::deltaTime();
    if (touches.size() == 1) {
        const TouchPoint& t = touches[0];
        const glm::vec2 now = Pixels(t.position);
        if (t.began || t.ended) {
            oldPos = now;
        } else if (t.delta != glm::vec2(0.0f)) {
            // Dragging moves the picture with the finger.
            _xTrans += (now.x - oldPos.x) * dt * -kDragSpeed;
            _yTrans -= (now.y - oldPos.y) * dt * kDragSpeed;
            oldPos = now;
        }
    } else if (touches.size() == 2 && touches[0].delta != glm::vec2(0.0f) && touches[1].delta != glm::vec2(0.0f)) {
        const glm::vec2 a = Pixels(touches[0].position), b = Pixels(touches[1].position);
        const glm::vec2 aBefore = a - PixelDelta(touches[0].delta), bBefore = b - PixelDelta(touches[1].delta);
        // Spreading the fingers enlarges the picture by shrinking the texture scale.
        _xScale += (glm::distance(a, b) - glm::distance(aBefore, bBefore)) * dt * -kPinchSpeed;
    }
    if (const float notches = Input::Scroll(); notches != 0.0f) _xScale -= notches * kWheelScaleStep;

    _xTrans = Wrap01(_xTrans);
    _yTrans = Wrap01(_yTrans);
    _xScale = std::clamp(_xScale, kMinScale, kMaxScale);
    float aspect = 1.0f;
    if (maskMaterial)
        if (const Texture* t = TextureRegistry::Find(maskMaterial->GetTexture("_MainTex")); t && t->height > 0)
            aspect = float(t->width) / float(t->height);
    _yScale = _xScale * aspect;
    updateTextureParams();
}

void CustomRizuzi::updateTextureParams() {
    CustomRizuziSettings::TextureUVConfig = {_xTrans, _yTrans, _xScale, _yScale};
    if (!maskMaterial) return;
    maskMaterial->SetTextureOffset("_MainTex", CustomRizuziSettings::TextureUVConfig.Offset());
    maskMaterial->SetTextureScale("_MainTex", CustomRizuziSettings::TextureUVConfig.Scale());
}

void CustomRizuzi::ChooseFromFile(const std::string& path) {
    // A desktop has no gallery to try again with: each failure is told at once, and the
    // mask file from before stays.
    if (path.empty()) {
        Report("Error: image is empty. (code: 14)", "Error 14");
        return;
    }
    std::string error;
    auto picture = ImageFile::Load(path, &error);
    if (!picture) {
        Report("Error: " + error + "(code: 13)", "Error 13");
        return;
    }
    if (picture->width <= 0 || picture->height <= 0) {
        Report("Error: image is empty. (code: 14)", "Error 14");
        return;
    }
    const ImagePixels kept = ImageFile::FitWithin(*picture, kMaxPictureSide);
    ImagePixels fitted = kept;
    ImageFile::FlipRows(fitted);
    TextureRegistry::SetPixels(CustomRizuziFace::kMaskTexture, fitted.width, fitted.height, std::move(fitted.rgba));
    if (maskMaterial) maskMaterial->SetTexture("_MainTex", CustomRizuziFace::kMaskTexture);
    // The placement follows the new picture's proportions.
    _yScale = _xScale * float(kept.width) / float(kept.height);
    updateTextureParams();
    if (!ImageFile::SavePng(CustomRizuziSettings::Path(), kept, &error)) {
        // The preview keeps the new picture all the same.
        Report("Error: " + error + "(code: 16)", "Error 16");
        return;
    }
    if (statusLabel) statusLabel->text.clear();
}

void CustomRizuzi::Report(const std::string& notice, const char* errorType) {
    Toast::Show(notice);
    if (statusLabel) statusLabel->text = notice;
    CustomEvents::SendEvent("CustomRizuziResult", {"Type", std::string(errorType)});
}

void CustomRizuzi::Play() {
    // The custom monster has no place on the level choice's carousel: starting from its
    // editor is how it is chosen.
    GlobalState::enemy = Enemy::Custom;
    GlobalState::inLevel = false;
    Engine::Current().LoadScene("Loading");
}

void CustomRizuzi::xScale(float param) {
    _xScale = param;
    updateTextureParams();
}
void CustomRizuzi::xTrans(float param) {
    _xTrans = param;
    updateTextureParams();
}
void CustomRizuzi::yScale(float param) {
    _yScale = param;
    updateTextureParams();
}
void CustomRizuzi::yTrans(float param) {
    _yTrans = param;
    updateTextureParams();
}

}  // namespace ocels
