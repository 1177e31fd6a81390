#include "monsters/CustomRizuziFace.h"

#include "engine/core/GameObject.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/Material.h"
#include "engine/render/TextureRegistry.h"
#include "monsters/CustomRizuziSettings.h"
#include "rules/GlobalState.h"

#include <filesystem>

namespace ocels {

void CustomRizuziFace::OnEnable() {
    bool custom = GlobalState::enemy == Enemy::Custom;
    if (rizuziMat) rizuziMat->mainTexture = custom ? rizuziFaceWithoutDetails : rizuziFaceWithDetails;
    if (custom && customMask) customMask->SetActive(true);
    LoadMaskPicture();
}

void CustomRizuziFace::LoadMaskPicture() {
    // No file (the player never chose a photo) is the usual case: the mask keeps its
    // scene texture, and nothing is worth a log line.
    const std::string path = CustomRizuziSettings::Path();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    auto picture = ImageFile::Load(path);
    if (!picture || !mask) return;
    ImageFile::FlipRows(*picture);
    if (!TextureRegistry::SetPixels(kMaskTexture, picture->width, picture->height, std::move(picture->rgba))) return;
    const auto& uv = CustomRizuziSettings::TextureUVConfig;
    mask->SetTexture("_MainTex", kMaskTexture);
    mask->SetTextureOffset("_MainTex", uv.Offset());
    mask->SetTextureScale("_MainTex", uv.Scale());
}

}  // namespace ocels
