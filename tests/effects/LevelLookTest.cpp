// The global values level shaders read: falloff, the brightness option and the special
// cameras' brightness.
#include "effects/FalloffSettings.h"
#include "effects/OptionsBrightness.h"
#include "effects/ReplacementShader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/effects/EffectsFixture.h"

namespace ocels {
namespace {

class LevelLookTest : public test::EffectsTest {};

TEST_F(LevelLookTest, FalloffSettingsSetTheLevelsDarknessAtCreation) {
    Shader::EnableKeyword("TURN_OFF_FALLOFF");
    Shader::EnableKeyword("TURN_OFF_LIGHTMAP");
    LoadScene([](Scene& s) {
        AddCamera(s, "PlayerCamera", "MainCamera");
        auto& f = s.CreateObject("FalloffSettings").AddComponent<FalloffSettings>();
        f.falloffFactor = 0.25f;
        f.falloffColor = {0.1f, 0.0f, 0.2f, 1.0f};
    });
    EXPECT_EQ(Shader::GetGlobalFloat("_FalloffFactor"), 0.25f);
    EXPECT_EQ(Shader::GetGlobalColor("_FalloffColor"), glm::vec4(0.1f, 0, 0.2f, 1));
    EXPECT_EQ(Shader::GetGlobalFloat("_DesaturationLevel"), 0.3f);
    EXPECT_EQ(Camera::main()->backgroundColor, glm::vec4(0.1f, 0, 0.2f, 1));
    EXPECT_FALSE(Shader::IsKeywordEnabled("TURN_OFF_FALLOFF"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("TURN_OFF_LIGHTMAP"));

    // The next level has none: the values stay as they were, its camera keeps its colour.
    Shader::SetGlobalFloat("_FalloffFactor", 0.3f);  // a limited-sight potion was drunk
    LoadScene([](Scene& s) { AddCamera(s, "PlayerCamera", "MainCamera").backgroundColor = {1, 1, 1, 1}; }, "Next");
    Frames(2);
    EXPECT_EQ(Shader::GetGlobalFloat("_FalloffFactor"), 0.3f);
    EXPECT_EQ(Shader::GetGlobalColor("_FalloffColor"), glm::vec4(0.1f, 0, 0.2f, 1));
    EXPECT_EQ(Camera::main()->backgroundColor, glm::vec4(1, 1, 1, 1));
}

class BrightnessTest : public test::EffectsTest {
protected:
    OptionsBrightness& Options() {
        LoadScene([](Scene& s) {
            GameObject& o = s.CreateObject("Brightness");
            o.AddComponent<OptionsBrightness>().slider = &o.AddComponent<Slider>();
        });
        Frames(1);
        return *scene().FindObjectOfType<OptionsBrightness>();
    }
};

TEST_F(BrightnessTest, WithNothingStoredTheOptionStandsAtOneHalf) {
    OptionsBrightness& options = Options();
    EXPECT_EQ(Shader::GetGlobalFloat("_ShaderBrightness", -1.0f), 0.5f);
    EXPECT_EQ(options.slider->value(), 0.5f);
    EXPECT_EQ(GlobalState::brightness, 0.5f);
    // Only showing the option stores nothing.
    EXPECT_FALSE(PlayerPrefs::HasKey("brightness"));
}

TEST_F(BrightnessTest, TheSliderAppliesStoresAndCachesItsValue) {
    PlayerPrefs::SetFloat("brightness", 0.8f);
    OptionsBrightness& options = Options();
    EXPECT_EQ(Shader::GetGlobalFloat("_ShaderBrightness"), 0.8f);
    EXPECT_EQ(options.slider->value(), 0.8f);

    options.SetBrightness(0.35f);
    EXPECT_EQ(Shader::GetGlobalFloat("_ShaderBrightness"), 0.35f);
    EXPECT_EQ(PlayerPrefs::GetFloat("brightness"), 0.35f);
    EXPECT_EQ(GlobalState::brightness, 0.35f);

    // Another menu later in the same run reads the cache, not the store.
    PlayerPrefs::SetFloat("brightness", 0.9f);
    EXPECT_EQ(Options().slider->value(), 0.35f);
}

TEST_F(LevelLookTest, ReplacementShaderSetsItsCamerasBrightnessWhenEnabled) {
    LoadScene([](Scene& s) {
        GameObject& view = s.CreateObject("EnemyCamera");
        view.AddComponent<Camera>();
        auto& r = view.AddComponent<ReplacementShader>();
        r.replacementShader = "EnemyVision";
        r.brightness = 3.0f;
        view.SetActive(false);

        GameObject& dull = s.CreateObject("BagsCamera");
        dull.AddComponent<Camera>();
        dull.AddComponent<ReplacementShader>().bright = false;
        dull.SetActive(false);
    });
    GameObject& view = *scene().FindIncludingInactive("EnemyCamera");
    view.SetActive(true);
    EXPECT_EQ(Shader::GetGlobalFloat("_Brightness"), 3.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("_Bright"), 1.0f);
    EXPECT_EQ(view.GetComponent<Camera>()->replacementShader(), "EnemyVision");
    EXPECT_EQ(view.GetComponent<Camera>()->replacementTag(), "RenderType");

    GameObject& dull = *scene().FindIncludingInactive("BagsCamera");
    dull.SetActive(true);
    EXPECT_EQ(Shader::GetGlobalFloat("_Bright", -1.0f), 0.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("_Brightness"), 3.0f);  // left as it was
    EXPECT_EQ(dull.GetComponent<Camera>()->replacementShader(), "");
}

}  // namespace
}  // namespace ocels
