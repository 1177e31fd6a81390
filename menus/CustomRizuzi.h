#pragma once
// The custom monster's editor in the menu: the player's picture on a preview of the mask,
// chosen from a file (a path typed, or a file dropped onto the window), moved by dragging
// and scaled by pinching or the mouse wheel; then the game starts with Rizuzi wearing it.
#include "rules/CustomSingleton.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace ocels {

class Camera;
class GameObject;
class Material;
class Text;

class CustomRizuzi : public CustomSingleton<CustomRizuzi> {
    OCELS_COMPONENT(CustomRizuzi)
public:
    // The longest side a chosen picture keeps.
    static constexpr int kMaxPictureSide = 512;
    // How much one notch of the mouse wheel changes the texture scale (wheel up enlarges
    // the picture, as spreading two fingers does).
    static constexpr float kWheelScaleStep = 0.1f;

    // Set in the scene.
    Camera* customRizuziPreview = nullptr;
    std::shared_ptr<Material> maskMaterial;
    GameObject* window = nullptr;     // the editor; gestures count only while it shows
    GameObject* menuPanel = nullptr;  // the menu's own panel, hidden while the editor shows
    Text* statusLabel = nullptr;   // the last notice, for a desktop without toasts

    glm::vec2 oldPos{0.0f};
    float _xScale = 1.0f;
    float _yScale = 1.0f;
    float _xTrans = 0.0f;
    float _yTrans = 0.0f;

    // Opens the editor with its preview camera on.
    void ShowCustomRizuzi();
    // The editor closes: the preview camera goes off.
    void CloseWindow();
    // Puts the picture at `path` on the mask and keeps it as the mask file.
    void ChooseFromFile(const std::string& path);
    // Starts the game with the custom monster.
    void Play();
    void xScale(float param);
    void xTrans(float param);
    void yScale(float param);
    void yTrans(float param);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Gestures();
    void updateTextureParams();
    void ShowSavedPicture();
    void Report(const std::string& notice, const char* errorType);
};

}  // namespace ocels
