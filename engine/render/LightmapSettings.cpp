#include "engine/render/LightmapSettings.h"

#include "engine/core/Log.h"
#include "engine/render/Light.h"

namespace ocels {

void LightmapSettings::DefineSet(LightmapSet set) {
    for (auto& s : sets_)
        if (s.name == set.name) {
            s = std::move(set);
            return;
        }
    sets_.push_back(std::move(set));
}

const LightmapSet* LightmapSettings::FindSet(std::string_view name) const {
    for (const auto& s : sets_)
        if (s.name == name) return &s;
    return nullptr;
}

bool LightmapSettings::Activate(std::string_view name) {
    const LightmapSet* set = FindSet(name);
    if (!set) {
        Log::Warn("lightmap set '" + std::string(name) + "' is not defined in scene '" + scene_->name() + "'");
        return false;
    }
    lightmaps = set->lightmaps;
    lightProbes = set->lightProbes;
    activeSet_ = set->name;
    ++revision_;
    // Inactive objects too: a light switched off by a blackout must stay off when its
    // object comes back.
    for (Light* light : scene_->FindObjectsOfType<Light>(true))
        if (!light->lightSet.empty()) light->SetEnabled(light->lightSet == name);
    return true;
}

}  // namespace ocels
