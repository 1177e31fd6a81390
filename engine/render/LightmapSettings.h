#pragma once
// The baked lighting of a scene: the active lightmaps and light probes, and named sets
// of them that can be switched (a level's lit and dark sets). Reach it with
// scene.System<LightmapSettings>(). The renderer reads `lightmaps` and `lightProbes`.
#include "engine/core/Scene.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

// One baked lightmap: texture names in TextureRegistry.
struct LightmapData {
    std::string lightmapColor;
    std::string lightmapDir;   // directional map, optional
};

struct LightmapSet {
    std::string name;
    std::vector<LightmapData> lightmaps;
    std::string lightProbes;   // name of a light probe set, optional
};

class LightmapSettings : public SceneSystem {
public:
    explicit LightmapSettings(Scene& scene) : scene_(&scene) {}

    // What is drawn now. Code may assign these directly; call MarkChanged afterwards.
    std::vector<LightmapData> lightmaps;
    std::string lightProbes;

    // Adds or replaces a named set.
    void DefineSet(LightmapSet set);
    const LightmapSet* FindSet(std::string_view name) const;
    const std::vector<LightmapSet>& sets() const { return sets_; }

    // Makes a named set the active lightmaps and probes, and switches the scene's lights
    // with a non-empty `lightSet`: on when it names this set, off otherwise. False (and a
    // warning) for an unknown set.
    bool Activate(std::string_view name);
    // The last set activated by name; empty after a direct assignment.
    const std::string& activeSet() const { return activeSet_; }

    // Bumped at every switch, so the renderer can rebind.
    uint64_t revision() const { return revision_; }
    void MarkChanged() {
        activeSet_.clear();
        ++revision_;
    }

private:
    Scene* scene_;
    std::vector<LightmapSet> sets_;
    std::string activeSet_;
    uint64_t revision_ = 0;
};

}  // namespace ocels
