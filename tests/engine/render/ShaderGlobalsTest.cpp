#include "engine/core/GameObject.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "tests/support/EngineFixture.h"

namespace ocels {
namespace {

class ShaderGlobalsTest : public test::EngineTest {
protected:
    void SetUp() override { Shader::ResetGlobals(); }
    void TearDown() override { Shader::ResetGlobals(); }
};

TEST_F(ShaderGlobalsTest, FalloffValuesOutliveTheSceneThatSetThem) {
    LoadScene([](Scene&) {
        Shader::SetGlobalFloat("_FalloffFactor", 0.1f);
        Shader::SetGlobalColor("_FalloffColor", {0, 0, 0, 1});
        Shader::SetGlobalFloat("_DesaturationLevel", 0.3f);
        Shader::EnableKeyword("TURN_OFF_FALLOFF");
        Shader::DisableKeyword("TURN_OFF_FALLOFF");
    }, "Lit");
    // A level without falloff settings keeps what the last one set.
    LoadScene({}, "Plain");
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FalloffFactor"), 0.1f);
    EXPECT_EQ(Shader::GetGlobalColor("_FalloffColor"), glm::vec4(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_DesaturationLevel"), 0.3f);
    EXPECT_FALSE(Shader::IsKeywordEnabled("TURN_OFF_FALLOFF"));
    // Unset values read as the caller's fallback, not as a stale zero.
    EXPECT_FALSE(Shader::HasGlobal("_ShaderBrightness"));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_ShaderBrightness", 0.5f), 0.5f);
}

TEST_F(ShaderGlobalsTest, EveryChangeBumpsTheRevisionTheRendererWatches) {
    const uint64_t r0 = Shader::revision();
    Shader::SetGlobalFloat("_OutlineWidth", 0.02f);
    Shader::EnableKeyword("TURN_OFF_LIGHTMAP");
    const uint64_t r1 = Shader::revision();
    EXPECT_GT(r1, r0);
    // Enabling an enabled keyword or disabling an absent one is no change.
    Shader::EnableKeyword("TURN_OFF_LIGHTMAP");
    Shader::DisableKeyword("NOT_THERE");
    EXPECT_EQ(Shader::revision(), r1);
    EXPECT_EQ(Shader::globalFloats().at("_OutlineWidth"), 0.02f);
    EXPECT_EQ(Shader::enabledKeywords().count("TURN_OFF_LIGHTMAP"), 1u);
}

TEST_F(ShaderGlobalsTest, MaterialNamesMapOntoTheMainFields) {
    Material m("Level/Lit");
    m.SetColor("_Color", {1, 0, 0, 0.5f});
    m.SetTexture("_MainTex", "ocels_custom_mask");
    m.SetTextureOffset("_MainTex", {0.25f, -0.1f});
    m.SetTextureScale("_MainTex", {1.5f, 1.5f});
    m.SetFloat("_CharlieTransparency", 0.4f);
    m.SetTexture("_DetailTex", "noise");
    EXPECT_EQ(m.color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(m.mainTexture, "ocels_custom_mask");
    EXPECT_EQ(m.mainTextureOffset, glm::vec2(0.25f, -0.1f));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(1.5f));
    EXPECT_FLOAT_EQ(m.GetFloat("_CharlieTransparency"), 0.4f);
    EXPECT_EQ(m.GetTexture("_DetailTex"), "noise");
    EXPECT_EQ(m.GetTextureScale("_DetailTex"), glm::vec2(1.0f));
    EXPECT_TRUE(m.HasProperty("_CharlieTransparency"));
    EXPECT_FALSE(m.HasProperty("_Missing"));
}

TEST_F(ShaderGlobalsTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    LoadScene();
    auto shared = std::make_shared<Material>("Level/Lit");
    auto& a = scene().CreateObject("A").AddComponent<MeshRenderer>(shared);
    auto& b = scene().CreateObject("B").AddComponent<MeshRenderer>(shared);
    a.material().color = {0, 1, 0, 1};
    EXPECT_EQ(shared->color, glm::vec4(1.0f));
    EXPECT_EQ(b.sharedMaterial(), shared.get());
    // The copy is made once: later changes land on the same instance.
    Material* own = &a.material();
    EXPECT_EQ(&a.material(), own);
    EXPECT_EQ(a.sharedMaterial()->color, glm::vec4(0, 1, 0, 1));
}

TEST_F(ShaderGlobalsTest, LightmapSetsSwitchBakedMapsAndTheirLights) {
    Log::Capture log;
    LoadScene([](Scene& s) {
        s.CreateObject("Lamp").AddComponent<Light>().lightSet = "on";
        s.CreateObject("Emergency").AddComponent<Light>().lightSet = "off";
        s.CreateObject("Torch").AddComponent<Light>();  // in no set: never switched
    });
    auto& maps = scene().System<LightmapSettings>();
    maps.DefineSet({"on", {{"Lightmap-0", ""}, {"Lightmap-2", ""}}, "probesOn"});
    maps.DefineSet({"off", {{"Dark-0", ""}}, "probesOff"});
    auto light = [&](const char* name) { return scene().Find(name)->GetComponent<Light>(); };

    ASSERT_TRUE(maps.Activate("off"));
    EXPECT_EQ(maps.lightmaps.size(), 1u);
    EXPECT_EQ(maps.lightProbes, "probesOff");
    EXPECT_FALSE(light("Lamp")->enabled());
    EXPECT_TRUE(light("Emergency")->enabled());
    EXPECT_TRUE(light("Torch")->enabled());

    const uint64_t rev = maps.revision();
    ASSERT_TRUE(maps.Activate("on"));
    EXPECT_GT(maps.revision(), rev);
    EXPECT_EQ(maps.lightmaps[1].lightmapColor, "Lightmap-2");
    EXPECT_TRUE(light("Lamp")->enabled());
    EXPECT_FALSE(light("Emergency")->enabled());

    EXPECT_FALSE(maps.Activate("storm"));
    EXPECT_EQ(maps.activeSet(), "on");
    EXPECT_TRUE(log.Contains("storm"));
}

TEST_F(ShaderGlobalsTest, RenderTextureLifecycle) {
    auto rt = RenderTexture::Make(80, 45);
    rt->filterMode = FilterMode::Point;
    EXPECT_FALSE(rt->IsCreated());
    EXPECT_TRUE(rt->Create());
    EXPECT_EQ(rt->generation(), 1u);
    EXPECT_TRUE(rt->Create());  // already there: no new target
    EXPECT_EQ(rt->generation(), 1u);
    EXPECT_FALSE(rt->SetSize(160, 90));  // not while created
    rt->Release();
    EXPECT_FALSE(rt->IsCreated());
    EXPECT_TRUE(rt->SetSize(160, 90));
    EXPECT_TRUE(rt->Create());
    EXPECT_EQ(rt->generation(), 2u);
    EXPECT_FALSE(RenderTexture::Make(0, 45)->Create());
    EXPECT_NE(RenderTexture::Make(1, 1)->id(), rt->id());
}

}  // namespace
}  // namespace ocels
