#include "effects/LightmapBlackoutHandler.h"

#include "effects/NaturalOrder.h"
#include "engine/core/Scene.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace ocels {

namespace {

LightmapSet MakeSet(std::string name, std::vector<std::string> textures, std::string probes) {
    // Lightmap-10 after Lightmap-2: a renderer's lightmap index points into this order.
    std::sort(textures.begin(), textures.end(),
              [](const std::string& a, const std::string& b) { return NaturalOrder::Less(a, b); });
    LightmapSet set{std::move(name), {}, std::move(probes)};
    for (auto& t : textures) set.lightmaps.push_back({std::move(t), ""});
    return set;
}

}  // namespace

void LightmapBlackoutHandler::Start() {
    BuildSets();
    if (lightmapEverything)
        for (MeshRenderer* r : scene().FindObjectsOfType<MeshRenderer>(true))
            if (r->lightmapIndex < 0) r->lightmapIndex = 0;
    scene().System<LightmapSettings>().Activate(kOnSet);
}

void LightmapBlackoutHandler::On() {
    BuildSets();
    scene().System<LightmapSettings>().Activate(kOnSet);
}

void LightmapBlackoutHandler::Off() {
    BuildSets();
    scene().System<LightmapSettings>().Activate(kOffSet);
}

void LightmapBlackoutHandler::BuildSets() {
    if (built_) return;
    built_ = true;
    auto& maps = scene().System<LightmapSettings>();
    maps.DefineSet(MakeSet(kOnSet, LightmapsOn, lightProbesOn));
    maps.DefineSet(MakeSet(kOffSet, LightmapsOff, lightProbesOff));
}

}  // namespace ocels
