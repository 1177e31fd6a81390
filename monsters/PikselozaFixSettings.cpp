#include "monsters/PikselozaFixSettings.h"

#include "effects/MoneyBagsVisionEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "monsters/EnemyCameraSettings.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ocels {

glm::ivec2 PikselozaFixSettings::TextureSize(int renderTexSize, int screenWidth, int screenHeight) {
    const float aspect = screenWidth > 0 && screenHeight > 0
                             ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight)
                             : 1.0f;
    const int height = static_cast<int>(std::lround(static_cast<float>(renderTexSize) / aspect));
    // A very wide window must still get a picture at least one pixel high.
    return {renderTexSize, std::max(1, height)};
}

void PikselozaFixSettings::Start() {
    if (GlobalState::mode == Mode::PIXEL) {
        StartCoroutine(SetUp());
        return;
    }
    (pixelCamera ? pixelCamera->gameObject() : gameObject()).SetActive(false);
}

Task PikselozaFixSettings::SetUp() {
    if (!pixelCamera) {
        Log::Warn("PikselozaFixSettings on '" + gameObject().name + "' has no pixel camera");
        co_return;
    }
    pixelCamera->SetEnabled(true);
    // Two frames, so the player rig and the monster have set their cameras up.
    co_await NextFrame();
    co_await NextFrame();

    GameObject* playerCamera = PlayerManager::Instance().PlayerCamera();
    mainCamera = playerCamera ? playerCamera->GetComponent<Camera>() : nullptr;
    // The quad lives on the weapon layer: only the pixel camera may see it.
    const uint32_t weapon = 1u << Layers::Weapon;
    if (mainCamera) mainCamera->cullingMask &= ~weapon;
    pixelCamera->cullingMask = weapon;

    PlaceRenderPlane();

    const InputState& screen = Input::state();
    const glm::ivec2 size = TextureSize(renderTexSize, screen.screenWidth, screen.screenHeight);
    renderTexture = RenderTexture::Make(size.x, size.y, 16);
    renderTexture->name = "PikselozaFix_" + std::to_string(renderTexture->id());
    renderTexture->filterMode = FilterMode::Point;
    renderTexture->Create();

    // The bag-sight potion's camera, when the level has one, draws into the small picture too.
    if (!moneyBagsCamera)
        if (auto* bags = scene().FindObjectOfType<MoneyBagsVisionEffect>(true))
            if (GameObject* camera = bags->GetEffectCamera()) moneyBagsCamera = camera->GetComponent<Camera>();
    if (moneyBagsCamera) moneyBagsCamera->targetTexture = renderTexture;
    if (GlobalState::enemy != Enemy::Sandbox)
        if (auto* view = scene().FindObjectOfType<EnemyCameraSettings>())
            if (auto* cam = view->gameObject().GetComponent<Camera>()) cam->targetTexture = renderTexture;
    if (mainCamera) mainCamera->targetTexture = renderTexture;

    if (renderPlane)
        if (auto* quad = renderPlane->gameObject().GetComponent<MeshRenderer>())
            quad->material().mainTexture = renderTexture->name;
}

void PikselozaFixSettings::PlaceRenderPlane() {
    if (!renderPlane) return;
    // Just beyond the near plane, exactly as large as the view there.
    const float d = pixelCamera->nearClipPlane + 0.01f;
    const float h = 2.0f * d * std::tan(pixelCamera->fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    renderPlane->localScale = {h * pixelCamera->aspect(), h, 1.0f};
    const Transform& cam = pixelCamera->transform();
    renderPlane->SetPosition(cam.position() + d * cam.forward());
}

void PikselozaFixSettings::OnDestroy() {
    if (renderTexture) renderTexture->Release();
}

}  // namespace ocels
