#include "effects/DestroyRenderTexture.h"

namespace ocels {

void DestroyRenderTexture::OnDestroy() {
    if (renderTexture) renderTexture->Release();
}

}  // namespace ocels
