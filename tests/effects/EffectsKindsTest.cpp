#include "effects/BlackoutManager.h"
#include "effects/FalloffSettings.h"
#include "effects/LightmapBlackoutHandler.h"
#include "effects/Negatoscope.h"
#include "effects/ScreenFader.h"
#include "effects/ThunderStrikes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/level/LevelBuilder.h"
#include "engine/level/LevelParser.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshRenderer.h"
#include "game/RegisterGame.h"
#include "monsters/PikselozaFixSettings.h"
#include "tests/effects/EffectsFixture.h"

namespace ocels {
namespace {

const char* kLevel = R"(level LookHall
include ../../levels/kinds.inc
storey 0 base 0 height 3
room hall 0 0 10 10
  object Player name=Player at 5 0 1
  object PlayerCamera name=PlayerCamera parent=Player at 0 1.6 0
  object ThunderStrike name=Strike at 5 0 5 shape=box size=2,3,2 mat=glass collider=trigger
  object ThunderStrike name=QuietStrike at 8 0 8 size=1,2,1
  object Negatoscope name=Xray at 1 1.5 9 shape=box size=0.6,0.4,0.05 mat=glass lightTexture=xray_l darkTexture=xray_d
  object Negatoscope name=Bare at 2 1.5 9
object ScreenFader name=Fader fadeTime=1.5 fadeColor=0.5,0,0 fixedDelta=false
object FalloffSettings name=Falloff falloffFactor=0.2 falloffColor=0.1,0.05,0 desaturationLevel=0.6
object BlackoutManager name=Blackout
object LightmapBlackout name=Lightmaps LightmapsOn=Lightmap-10,Lightmap-2,Lightmap-0 LightmapsOff=Dark-0 lightProbesOn=lit lightProbesOff=dark
object PixelCamera name=PixelCamera at 0 -50 0
)";

class EffectsKindsTest : public test::EffectsTest {
protected:
    EffectsKindsTest() {
        RegisterGame(GamePart::Player | GamePart::Effects | GamePart::Monsters);  // monsters: the pixel camera
    }
    Scene& Build(std::string text = kLevel) {
        return LoadScene([text](Scene& s) {
            auto data = std::make_shared<LevelData>(
                LevelParser::ParseText(text, std::string(OCELS_SOURCE_DIR) + "/tests/effects/look.level"));
            for (const auto& e : data->errors) ADD_FAILURE() << e.ToString();
            LevelBuilder::Build(data, s);
        }, "LookHall");
    }
    template <class T>
    T& Get(const char* name) {
        T* c = scene().FindIncludingInactive(name)->GetComponent<T>();
        if (!c) throw std::runtime_error(std::string("no component on ") + name);
        return *c;
    }
};

TEST_F(EffectsKindsTest, ALevelFileSetsTheLookOfItsLevel) {
    Build();
    auto& fader = Get<ScreenFader>("Fader");
    EXPECT_EQ(fader.fadeTime, 1.5f);
    EXPECT_EQ(fader.fadeColor, glm::vec4(0.5f, 0, 0, 1));
    EXPECT_FALSE(fader.fixedDelta);

    // The falloff is set as the level comes up, its colour behind everything too.
    EXPECT_EQ(Shader::GetGlobalFloat("_FalloffFactor"), 0.2f);
    EXPECT_EQ(Shader::GetGlobalColor("_FalloffColor"), glm::vec4(0.1f, 0.05f, 0, 1));
    EXPECT_EQ(Shader::GetGlobalFloat("_DesaturationLevel"), 0.6f);
    EXPECT_EQ(Get<Camera>("PlayerCamera").backgroundColor, glm::vec4(0.1f, 0.05f, 0, 1));

    Frames(1);
    auto& maps = scene().System<LightmapSettings>();
    ASSERT_EQ(maps.lightmaps.size(), 3u);
    EXPECT_EQ(maps.lightmaps[2].lightmapColor, "Lightmap-10");
    EXPECT_EQ(maps.lightProbes, "lit");
    // The manager switches both handlers: the lightmaps and the viewer.
    EXPECT_EQ(Get<BlackoutManager>("Blackout").blackoutHandlers.size(), 3u);
    auto& xray = Get<Negatoscope>("Xray");
    ASSERT_NE(xray.negatoscope, nullptr);
    EXPECT_EQ(xray.negatoscope->mainTexture, "xray_d");
    // The viewer's picture is its own: the glass of the strike's stand-in keeps its look.
    EXPECT_NE(xray.negatoscope.get(), Get<MeshRenderer>("Strike").sharedMaterial());
    Get<BlackoutManager>("Blackout").Off();
    EXPECT_EQ(xray.negatoscope->mainTexture, "xray_l");
    EXPECT_EQ(maps.lightProbes, "dark");
}

TEST_F(EffectsKindsTest, StrikesAreTriggersOfTheirSize) {
    Build();
    auto& strike = Get<BoxCollider>("Strike");
    EXPECT_TRUE(strike.isTrigger());
    EXPECT_NE(scene().Find("Strike")->GetComponent<ThunderStrikes>(), nullptr);
    // Without a stand-in the strike is still a box of its size.
    auto& quiet = Get<BoxCollider>("QuietStrike");
    EXPECT_TRUE(quiet.isTrigger());
    EXPECT_EQ(quiet.size(), glm::vec3(1, 2, 1));
}

TEST_F(EffectsKindsTest, ThePixelCameraComesWithItsQuadAndWaitsForThePixelMode) {
    GlobalState::mode = Mode::PIXEL;
    Build();
    auto& fix = Get<PikselozaFixSettings>("PixelCamera");
    ASSERT_NE(fix.pixelCamera, nullptr);
    EXPECT_FALSE(fix.pixelCamera->enabled());
    ASSERT_NE(fix.renderPlane, nullptr);
    EXPECT_EQ(fix.renderPlane->gameObject().layer, Layers::Weapon);
    Frames(3);
    EXPECT_TRUE(fix.pixelCamera->enabled());
    ASSERT_NE(fix.renderTexture, nullptr);
    EXPECT_EQ(Get<Camera>("PlayerCamera").targetTexture, fix.renderTexture);
    EXPECT_EQ(Get<MeshRenderer>("RenderPlane").sharedMaterial()->mainTexture, fix.renderTexture->name);
    // Right in front of the pixel camera, far from the level.
    EXPECT_NEAR(fix.renderPlane->position().y, -50.0f, 1e-4f);

    GlobalState::mode = Mode::STANDARD;
    Build();
    Frames(1);
    EXPECT_FALSE(scene().FindIncludingInactive("PixelCamera")->activeSelf());
}

TEST_F(EffectsKindsTest, BadValuesAreNamedAndLeftAtTheirDefaults) {
    Log::Capture log;
    std::string text = kLevel;
    text.replace(text.find("falloffFactor=0.2"), 17, "falloffFactor=dim");
    text.replace(text.find("falloffColor=0.1,0.05,0"), 23, "falloffColor=0.1,0.05");
    Build(text);
    EXPECT_EQ(Shader::GetGlobalFloat("_FalloffFactor"), 0.1f);
    EXPECT_EQ(Shader::GetGlobalColor("_FalloffColor"), glm::vec4(0, 0, 0, 1));
    EXPECT_TRUE(log.Contains("look.level:"));
    EXPECT_TRUE(log.Contains("falloffFactor=dim is not a number"));
    EXPECT_TRUE(log.Contains("falloffColor=0.1,0.05 is not a colour"));
    EXPECT_TRUE(log.Contains("a Negatoscope needs a shape="));
}

}  // namespace
}  // namespace ocels
