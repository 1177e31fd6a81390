#pragma once
// The face of the Rizuzi object: the detailed face normally; with the custom monster a
// plain face under a mask that shows the player's photo (when the photo file exists).
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace ocels {

class GameObject;
class Material;

class CustomRizuziFace : public Component {
    OCELS_COMPONENT(CustomRizuziFace)
public:
    // The registry name under which the loaded photo is kept.
    static constexpr const char* kMaskTexture = "ocels_custom_mask";

    // Set in the scene.
    std::shared_ptr<Material> mask;          // the photo mask's material
    std::string rizuziFaceWithoutDetails;    // face texture under the mask
    std::string rizuziFaceWithDetails;       // face texture without a mask
    std::shared_ptr<Material> rizuziMat;     // the face material
    GameObject* customMask = nullptr;        // the mask object, inactive in the scene

protected:
    void OnEnable() override;

private:
    void LoadMaskPicture();
};

}  // namespace ocels
