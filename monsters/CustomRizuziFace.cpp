#include "monsters/CustomRizuziFace.h"

#include "engine/core/GameObject.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/Material.h"
#include "engine/render/TextureRegistry.h"
#include "monsters/CustomRizuziSettings.h"
#include "rules/GlobalState.h"

namespace ocels {

void CustomRizuziFace::OnEnable() {
    bool custom = GlobalState::enemy == Enemy::Custom;
    if (rizuziMat) rizuziMat->mainTexture = custom ? rizuziFaceWithoutDetails : rizuziFaceWithDetails;
    if (custom && customMask) customMask->SetActive(true);
    LoadMaskPicture();
}

void CustomRizuziFace::LoadMaskPicture() {
    // No file (the player never chose a photo): the mask keeps its scene texture.
    auto picture = ImageFile::Load(CustomRizuziSettings::Path());
    if (!picture || !mask) return;
    if (!TextureRegistry::SetPixels(kMaskTexture, picture->width, picture->height, std::move(picture->rgba))) return;
    const auto& uv = CustomRizuziSettings::TextureUVConfig;
    mask->SetTexture("_MainTex", kMaskTexture);
    mask->SetTextureOffset("_MainTex", uv.Offset());
    mask->SetTextureScale("_MainTex", uv.Scale());
}

}  // namespace ocels
