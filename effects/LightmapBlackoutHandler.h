#pragma once
// Switches the level's baked lighting between its lit and its dark lightmaps (and the
// matching light probes). Both sets are made from the textures at start, in the order of
// the lightmap numbers in their names.
#include "effects/BlackoutHandler.h"

#include <string>
#include <vector>

namespace ocels {

class LightmapBlackoutHandler : public BlackoutHandler {
    OCELS_COMPONENT(LightmapBlackoutHandler)
public:
    static constexpr const char* kOnSet = "on";    // the lit set's name in LightmapSettings
    static constexpr const char* kOffSet = "off";  // and the dark one's (lights name these)

    std::vector<std::string> LightmapsOn;   // set in the scene: texture names
    std::vector<std::string> LightmapsOff;
    std::string lightProbesOn;              // set in the scene: light probe sets
    std::string lightProbesOff;
    // Set in the scene for a level baked as one flat map: every renderer without a
    // lightmap of its own shows lightmap 0 of the active set.
    bool lightmapEverything = false;

    void On() override;
    void Off() override;

protected:
    void Start() override;

private:
    // Defines both sets once; a blackout manager may switch before this handler's Start.
    void BuildSets();
    bool built_ = false;
};

}  // namespace ocels
