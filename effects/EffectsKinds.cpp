#include "effects/EffectsKinds.h"

#include "effects/BlackoutManager.h"
#include "effects/FalloffSettings.h"
#include "effects/LightmapBlackoutHandler.h"
#include "effects/Negatoscope.h"
#include "effects/ScreenFader.h"
#include "effects/ThunderStrikes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/level/LevelKinds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureRegistry.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace ocels {

namespace {

void Complain(const LevelObject& o, const std::string& key, const char* expected) {
    Log::Warn(o.source.file + ":" + std::to_string(o.source.line) + ": " + key + "=" + o.Property(key) + " is not " +
              expected + "; ignored");
}

// "a,b,c" split at the commas; nothing for an unset key.
std::vector<std::string> ListProperty(const LevelObject& o, const std::string& key) {
    std::vector<std::string> out;
    const std::string value = o.Property(key);  // a copy: the view below must not outlive it
    std::string_view rest = value;
    while (!rest.empty()) {
        size_t comma = rest.find(',');
        std::string_view item = rest.substr(0, comma);
        if (!item.empty()) out.emplace_back(item);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return out;
}

// `count` numbers separated by commas, or nothing (with a warning when the key is set
// but does not read as that).
std::optional<std::vector<float>> Numbers(const LevelObject& o, const std::string& key, size_t count,
                                          const char* expected) {
    if (o.Property(key).empty()) return std::nullopt;
    std::vector<float> out;
    for (const std::string& item : ListProperty(o, key)) {
        float f = 0.0f;
        auto [end, err] = std::from_chars(item.data(), item.data() + item.size(), f);
        if (err != std::errc() || end != item.data() + item.size()) break;
        out.push_back(f);
    }
    if (out.size() != count) {
        Complain(o, key, expected);
        return std::nullopt;
    }
    return out;
}

void SetFloat(const LevelObject& o, const std::string& key, float& field) {
    if (auto n = Numbers(o, key, 1, "a number")) field = (*n)[0];
}

void SetColor(const LevelObject& o, const std::string& key, glm::vec4& field) {
    if (auto n = Numbers(o, key, 3, "a colour like 0.1,0,0.2")) field = {(*n)[0], (*n)[1], (*n)[2], 1.0f};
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
    handler.LightmapsOn = ListProperty(o, "LightmapsOn");
    handler.LightmapsOff = ListProperty(o, "LightmapsOff");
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
        Log::Warn(o.source.file + ":" + std::to_string(o.source.line) +
                  ": a Negatoscope needs a shape= to show its picture on");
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
