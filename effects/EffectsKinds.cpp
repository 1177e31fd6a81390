#include "effects/EffectsKinds.h"

#include "effects/BlackoutManager.h"
#include "effects/FalloffSettings.h"
#include "effects/LightmapBlackoutHandler.h"
#include "effects/Negatoscope.h"
#include "effects/ScreenFader.h"
#include "effects/ThunderStrikes.h"
#include "engine/core/GameObject.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelProperty.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureRegistry.h"

#include <algorithm>
#include <vector>

namespace ocels {

namespace {

void SetFloat(const LevelObject& o, const std::string& key, float& field) {
    if (auto n = LevelProperty::Number(o, key)) field = *n;
}

void SetColor(const LevelObject& o, const std::string& key, glm::vec4& field) {
    if (auto n = LevelProperty::Numbers(o, key, 3, "a colour like 0.1,0,0.2")) field = {(*n)[0], (*n)[1], (*n)[2], 1.0f};
}

void BuildFader(GameObject& g, const LevelObject& o) {
    auto& fader = g.AddComponent<ScreenFader>();
    SetFloat(o, "fadeTime", fader.fadeTime);
    SetColor(o, "fadeColor", fader.fadeColor);
    if (o.Property("fixedDelta") == "false") fader.fixedDelta = false;
}

void BuildFalloff(GameObject& g, const LevelObject& o) {
    auto& falloff = g.AddComponent<FalloffSettings>();
    SetFloat(o, "falloffFactor", falloff.falloffFactor);
    SetColor(o, "falloffColor", falloff.falloffColor);
    SetFloat(o, "desaturationLevel", falloff.desaturationLevel);
}

// A lightmap nobody baked yet, as one flat colour (a few texels: filtering needs some).
void FlatLightmap(const std::string& name, glm::vec4 colour) {
    if (TextureRegistry::Has(name)) return;
    constexpr int kSize = 4;
    std::vector<uint8_t> rgba;
    for (int i = 0; i < kSize * kSize; ++i)
        for (int c = 0; c < 4; ++c) rgba.push_back(static_cast<uint8_t>(std::clamp(colour[c], 0.0f, 1.0f) * 255.0f + 0.5f));
    TextureRegistry::SetPixels(name, kSize, kSize, std::move(rgba));
}

void BuildLightmaps(GameObject& g, const LevelObject& o) {
    auto& handler = g.AddComponent<LightmapBlackoutHandler>();
    handler.LightmapsOn = LevelProperty::List(o, "LightmapsOn");
    handler.LightmapsOff = LevelProperty::List(o, "LightmapsOff");
    handler.lightProbesOn = o.Property("lightProbesOn");
    handler.lightProbesOff = o.Property("lightProbesOff");
    // A house without baked maps yet: flat ones in the given colours over everything, and
    // the ambient light that stays when they go dark.
    glm::vec4 on{-1.0f}, off{-1.0f}, ambient{-1.0f};
    SetColor(o, "onColor", on);
    SetColor(o, "offColor", off);
    SetColor(o, "ambient", ambient);
    if (on.x >= 0.0f)
        for (const auto& name : handler.LightmapsOn) FlatLightmap(name, on);
    if (off.x >= 0.0f)
        for (const auto& name : handler.LightmapsOff) FlatLightmap(name, off);
    if (ambient.x >= 0.0f) g.scene().System<RenderSettings>().ambientLight = ambient;
    handler.lightmapEverything = on.x >= 0.0f;
}

// The viewer's screen is its stand-in look: that material's picture is switched.
void BuildNegatoscope(GameObject& g, const LevelObject& o) {
    auto& viewer = g.AddComponent<Negatoscope>();
    viewer.lightTexture = o.Property("lightTexture");
    viewer.darkTexture = o.Property("darkTexture");
    if (auto* look = g.GetComponent<MeshRenderer>()) {
        // Its own copy: other objects of the same material keep their picture.
        auto own = look->sharedMaterial() ? look->sharedMaterial()->Clone() : std::make_shared<Material>();
        look->SetSharedMaterial(own);
        viewer.negatoscope = own;
    } else {
        LevelProperty::Warn(o, "a Negatoscope needs a shape= to show its picture on");
    }
}

void BuildThunder(GameObject& g, const LevelObject& o) {
    // The volume is the stand-in's trigger when it has one, else a box of its size.
    if (!g.GetComponent<Collider>())
        g.AddComponent<BoxCollider>(o.size, glm::vec3(0.0f, o.size.y / 2, 0.0f)).SetTrigger(true);
    g.AddComponent<ThunderStrikes>();
}

}  // namespace

void EffectsKinds::Register() {
    LevelKinds::Register("ScreenFader", BuildFader);
    LevelKinds::Register("FalloffSettings", BuildFalloff);
    LevelKinds::Register("BlackoutManager", [](GameObject& g, const LevelObject&) { g.AddComponent<BlackoutManager>(); });
    LevelKinds::Register("LightmapBlackout", BuildLightmaps);
    LevelKinds::Register("Negatoscope", BuildNegatoscope);
    LevelKinds::Register("ThunderStrike", BuildThunder);
}

}  // namespace ocels
