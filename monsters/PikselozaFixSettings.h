#pragma once
// The pixel mode: the level is drawn into a picture 80 pixels wide, which a quad in front
// of this object's own camera shows enlarged with hard pixel edges. Outside that mode the
// pixel camera's object switches itself off.
#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace ocels {

class Camera;
class Transform;

class PikselozaFixSettings : public Component {
    OCELS_COMPONENT(PikselozaFixSettings)
public:
    Transform* renderPlane = nullptr;     // set in the scene: a flat quad on the "Weapon" layer
    Camera* mainCamera = nullptr;         // the player camera's, found at set-up
    std::shared_ptr<RenderTexture> renderTexture;
    Camera* pixelCamera = nullptr;        // set in the scene: this object's camera
    int renderTexSize = 80;               // width of the picture in pixels
    // Set in the scene when the level has the bags-vision potion: the camera that draws
    // the bags through walls, which then draws into the small picture as well.
    Camera* moneyBagsCamera = nullptr;

    // The picture's size for a screen of width x height: renderTexSize wide, as high as
    // the screen's shape allows (80 x 45 at 16:9).
    static glm::ivec2 TextureSize(int renderTexSize, int screenWidth, int screenHeight);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Task SetUp();
    void PlaceRenderPlane();
};

}  // namespace ocels
