#include "props/ScrollTexture.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace ocels {

void ScrollTexture::Update() {
    if (auto* r = GetComponent<MeshRenderer>())
        r->material().mainTextureOffset = {Time::time() * m_XValue, Time::time() * m_YValue};
}

}  // namespace ocels
