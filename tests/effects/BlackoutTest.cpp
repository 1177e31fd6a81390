#include "effects/BlackoutManager.h"
#include "effects/LightmapBlackoutHandler.h"
#include "effects/Negatoscope.h"
#include "effects/ThunderStrikes.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "rules/DesktopSettings.h"
#include "tests/effects/EffectsFixture.h"

#include <cmath>
#include <functional>

namespace ocels {
namespace {

// A level with lit and dark lightmaps, a lamp of each set, an X-ray viewer and the
// blackout manager.
class BlackoutTest : public test::EffectsTest {
protected:
    void StartLevel(const std::function<void(Scene&)>& more = {}) {
        LoadScene([more, this](Scene& s) {
            // The manager first: it may switch before the handler has had its own start.
            s.CreateObject("BlackoutManager").AddComponent<BlackoutManager>();
            auto& maps = s.CreateObject("Lightmaps").AddComponent<LightmapBlackoutHandler>();
            maps.LightmapsOn = {"Lightmap-0_comp_light", "Lightmap-10_comp_light", "Lightmap-2_comp_light"};
            maps.LightmapsOff = {"Dark-1", "Dark-0"};
            maps.lightProbesOn = "probesOn";
            maps.lightProbesOff = "probesOff";
            s.CreateObject("Lamp").AddComponent<Light>().lightSet = LightmapBlackoutHandler::kOnSet;
            s.CreateObject("ExitSign").AddComponent<Light>().lightSet = LightmapBlackoutHandler::kOffSet;
            auto& viewer = s.CreateObject("Negatoscope").AddComponent<Negatoscope>();
            viewer.negatoscope = xray;
            viewer.lightTexture = "xray_light";
            viewer.darkTexture = "xray_dark";
            if (more) more(s);
        });
        Frames(1);
    }
    LightmapSettings& maps() { return scene().System<LightmapSettings>(); }
    std::vector<std::string> Active() {
        std::vector<std::string> out;
        for (auto& m : maps().lightmaps) out.push_back(m.lightmapColor);
        return out;
    }
    bool LampOn() { return scene().Find("Lamp")->GetComponent<Light>()->enabled(); }

    std::shared_ptr<Material> xray = std::make_shared<Material>("Unlit/Texture");
};

TEST_F(BlackoutTest, ALevelStartsLitWithItsLightmapsInNumberOrder) {
    StartLevel();
    EXPECT_EQ(BlackoutManager::Instance().blackoutHandlers.size(), 2u);
    EXPECT_EQ(Active(), (std::vector<std::string>{"Lightmap-0_comp_light", "Lightmap-2_comp_light",
                                                  "Lightmap-10_comp_light"}));
    EXPECT_EQ(maps().lightProbes, "probesOn");
    EXPECT_EQ(maps().FindSet("off")->lightmaps[0].lightmapColor, "Dark-0");
    EXPECT_TRUE(LampOn());
    EXPECT_EQ(xray->mainTexture, "xray_dark");
}

TEST_F(BlackoutTest, OffAndOnSwitchEveryHandlerAnyNumberOfTimes) {
    StartLevel();
    BlackoutManager& manager = BlackoutManager::Instance();
    for (int i = 0; i < 3; ++i) {
        manager.Off();
        EXPECT_EQ(Active(), (std::vector<std::string>{"Dark-0", "Dark-1"}));
        EXPECT_EQ(maps().lightProbes, "probesOff");
        EXPECT_FALSE(LampOn());
        EXPECT_TRUE(scene().Find("ExitSign")->GetComponent<Light>()->enabled());
        EXPECT_EQ(xray->mainTexture, "xray_light");
        manager.On();
        EXPECT_EQ(maps().activeSet(), "on");
        EXPECT_TRUE(LampOn());
        EXPECT_EQ(xray->mainTexture, "xray_dark");
    }
}

// A thunder strike volume at the origin, and a player and a monster standing away from it.
class ThunderTest : public BlackoutTest {
protected:
    void StartStorm() {
        StartLevel([](Scene& s) {
            GameObject& strike = s.CreateObject("ThunderStrike");
            strike.transform.localPosition = {0, 0, 0};
            strike.AddComponent<BoxCollider>(glm::vec3(2.0f)).SetTrigger(true);
            strike.AddComponent<ThunderStrikes>();
            for (const char* name : {"Player", "Enemy_Rizuzi"}) {
                GameObject& walker = s.CreateObject(name);
                walker.SetTag(name == std::string("Player") ? "Player" : "Enemy");
                walker.transform.localPosition = {-6, 0, 0};
                walker.AddComponent<SphereCollider>(0.3f);
            }
        });
    }
    void Walk(const char* name, float x) {
        scene().FindIncludingInactive(name)->transform.localPosition.x = x;
        Frames(3);
    }
    // Records whether the level's lights are on, every frame for `seconds`, from now.
    std::vector<std::pair<float, bool>> Watch(float seconds) {
        std::vector<std::pair<float, bool>> changes;
        const float start = Time::time();
        bool last = BlackoutManager::Instance().lightsOn();
        while (Time::time() - start < seconds) {
            Frames(1);
            bool now = BlackoutManager::Instance().lightsOn();
            if (now != last) changes.push_back({Time::time() - start, now});
            last = now;
        }
        return changes;
    }
};

TEST_F(ThunderTest, ThePlayerWalkingInFlashesTheLightsTwiceThenTheStrikeIsGone) {
    StartStorm();
    Walk("Enemy_Rizuzi", 0.0f);  // only the player sets it off
    EXPECT_EQ(sounds().CountPlays("fx", "lightning"), 0u);
    EXPECT_TRUE(scene().Find("ThunderStrike"));

    scene().Find("Player")->transform.localPosition.x = 0.0f;
    const float entered = Time::time();
    auto changes = Watch(1.0f);
    ASSERT_EQ(sounds().CountPlays("fx", "lightning"), 1u);
    const AudioEvent& thunder = *sounds().LastPlay("fx");
    ASSERT_TRUE(thunder.position);
    EXPECT_EQ(*thunder.position, glm::vec3(0.0f));
    const float struck = static_cast<float>(thunder.time) - entered;

    // Off 0.2 s after the thunder, on 0.2 s later, off 0.1 s later, on 0.15 s later; a
    // wait ends on the first frame that reaches it, so each edge is within a frame.
    ASSERT_EQ(changes.size(), 4u);
    const float expected[] = {0.2f, 0.4f, 0.5f, 0.65f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(changes[i].second, i % 2 == 1) << "change " << i;
        EXPECT_NEAR(changes[i].first - struck, expected[i], kDt * 1.5f) << "change " << i;
    }
    EXPECT_TRUE(LampOn());
    EXPECT_EQ(scene().Find("ThunderStrike"), nullptr);
    EXPECT_NE(scene().FindIncludingInactive("ThunderStrike"), nullptr);
}

TEST_F(ThunderTest, EnteringASecondTimeDoesNothing) {
    StartStorm();
    ThunderStrikes& strike = *scene().FindObjectOfType<ThunderStrikes>();
    Walk("Player", 0.0f);
    EXPECT_FALSE(strike.firstTime);
    Walk("Player", -6.0f);
    // Out and in again before the flash is over: no second thunder, no second flash.
    Walk("Player", 0.0f);
    auto changes = Watch(1.0f);
    EXPECT_EQ(sounds().CountPlays("fx", "lightning"), 1u);
    EXPECT_LE(changes.size(), 4u);

    // Back on (and so seen by the physics again), it still ignores the player.
    strike.gameObject().SetActive(true);
    Walk("Player", -6.0f);
    Walk("Player", 0.0f);
    EXPECT_TRUE(Watch(1.0f).empty());
    EXPECT_EQ(sounds().CountPlays("fx", "lightning"), 1u);
}

}  // namespace
}  // namespace ocels

namespace ocels {
namespace {

// With reduced flicker the lights never cut: the light level glides towards a dim, at most
// kMaxLightStep a frame, through a blackout, a strobing flicker and the thunder alike.
class ReducedFlickerTest : public ThunderTest {
protected:
    static float Level() { return Shader::GetGlobalFloat("_LightLevel", 1.0f); }
    // The largest change of the light level from one frame to the next over `frames`,
    // with `each` run before every frame.
    float LargestStep(int frames, const std::function<void(int)>& each = {}) {
        float last = Level(), largest = 0.0f;
        for (int i = 0; i < frames; ++i) {
            if (each) each(i);
            Frames(1);
            largest = std::max(largest, std::abs(Level() - last));
            last = Level();
        }
        return largest;
    }
};

TEST_F(ReducedFlickerTest, ABlackoutDimsSlowlyAndTheLightmapsStayLit) {
    ASSERT_FALSE(DesktopSettings::SetFlag("reducedFlicker", true));
    StartStorm();
    const auto lit = maps().lightmaps.front().lightmapColor;
    BlackoutManager::Instance().Off();
    EXPECT_LE(LargestStep(60), BlackoutManager::kMaxLightStep + 1e-5f);
    EXPECT_NEAR(Level(), BlackoutManager::kSoftDark, 1e-4f);
    EXPECT_EQ(maps().lightmaps.front().lightmapColor, lit);
    EXPECT_TRUE(LampOn());
    BlackoutManager::Instance().On();
    EXPECT_LE(LargestStep(60), BlackoutManager::kMaxLightStep + 1e-5f);
    EXPECT_FLOAT_EQ(Level(), 1.0f);
}

TEST_F(ReducedFlickerTest, AStrobeAndTheThunderChangeTheLightByLittleEachFrame) {
    ASSERT_FALSE(DesktopSettings::SetFlag("reducedFlicker", true));
    StartStorm();
    // The lamp's flicker: off and on every other frame.
    EXPECT_LE(LargestStep(120, [](int i) { i % 2 ? BlackoutManager::Instance().On() : BlackoutManager::Instance().Off(); }),
              BlackoutManager::kMaxLightStep + 1e-5f);
    BlackoutManager::Instance().On();
    Frames(60);
    Walk("Player", 0.0f);
    EXPECT_LE(LargestStep(60), BlackoutManager::kMaxLightStep + 1e-5f);
    EXPECT_EQ(sounds().CountPlays("fx", "lightning"), 1u);
}

TEST_F(ReducedFlickerTest, WithoutItABlackoutSwitchesTheLightmapsAtOnce) {
    StartStorm();
    BlackoutManager::Instance().Off();
    Frames(1);
    EXPECT_EQ(maps().lightmaps.front().lightmapColor, "Dark-0");
    EXPECT_FLOAT_EQ(Level(), 1.0f);
    // Turned on in the dark, the lights come back and the dimming takes over.
    ASSERT_FALSE(DesktopSettings::SetFlag("reducedFlicker", true));
    Frames(1);
    EXPECT_NE(maps().lightmaps.front().lightmapColor, "Dark-0");
    EXPECT_LT(Level(), 1.0f);
}

}  // namespace
}  // namespace ocels
