// The pieces around the monsters on the hall level: Rizuzi's face and jaw, the monster
// camera's viewport and light, the voice loop and breathing, the chase indicator with two
// monsters, the chase analytics and the lights' flicker.
#include "effects/BlackoutManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeAnalytics.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/TextureRegistry.h"
#include "monsters/BlackoutIfSameFloor.h"
#include "monsters/Blink.h"
#include "monsters/CustomRizuziFace.h"
#include "monsters/CustomRizuziSettings.h"
#include "monsters/EnemyCustomSounds.h"
#include "monsters/PersistentCustomRizuziAudio.h"
#include "monsters/EnemySounds.h"
#include "monsters/ForceRizuziJawToShut.h"
#include "tests/monsters/MonsterFixture.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

// Most of these tests load the hall, let time pass in fixed steps and then read what the parts
// around the monsters did: materials, cameras, recorded sounds, the indicator and the lights. What
// a part needs at start, such as the selected enemy, a photo or a recording, is put in place
// before the hall loads. Later changes arrive as messages or direct calls, usually followed by a
// frame or more so that the parts can react.
class MonsterPartsTest : public test::MonsterTest {
protected:
    CustomRizuziFace& Face() { return *Object("Enemy_Rizuzi").GetComponent<CustomRizuziFace>(); }
};

TEST_F(MonsterPartsTest, ThePlainMonsterShowsTheDetailedFaceAndNoMask) {
    LoadHall();
    Frames(1);
    EXPECT_EQ(Face().rizuziMat->mainTexture, "rizuzi_face_details");
    EXPECT_FALSE(Object("CustomMask").activeSelf());
    EXPECT_FALSE(Object("Jaw").activeSelf());
}

TEST_F(MonsterPartsTest, TheCustomMonsterWithoutAPhotoShowsThePlainFaceUnderTheSceneMask) {
    // Chosen before the load, so that the face and the mask are set up for the custom monster from
    // the start.
    GlobalState::enemy = Enemy::Custom;
    LoadHall();
    Frames(1);
    EXPECT_EQ(Face().rizuziMat->mainTexture, "rizuzi_face_plain");
    EXPECT_TRUE(Object("CustomMask").activeSelf());
    EXPECT_EQ(Face().mask->mainTexture, "rizuzi_mask");
    // The jaw stays shut under the mask, after the animation had its say.
    Transform& jaw = Object("Jaw").transform;
    // Stands in for an animation that opens the jaw; the next frame has to overwrite it.
    jaw.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    Frames(1);
    // The probe turns the shut angles into a quaternion by the engine's own conversion, so the
    // test does not repeat that maths.
    GameObject& probe = scene().CreateObject("probe");
    probe.transform.SetLocalEulerAngles(ForceRizuziJawToShut::kShutAngles);
    // A quaternion and its negative are the same rotation, hence the absolute value: close to 1
    // means the same pose, whichever sign came out.
    EXPECT_GT(std::abs(glm::dot(jaw.localRotation, probe.transform.localRotation)), 0.9999f);
}

TEST_F(MonsterPartsTest, TheCustomPhotoGoesOnTheMaskWithItsPlacement) {
    // Four by two pixels with four bytes each, 32 in all; the unequal sides would reveal a swapped
    // width and height.
    ImagePixels photo{4, 2, std::vector<uint8_t>(4 * 2 * 4, 200)};
    ASSERT_TRUE(ImageFile::SavePng(CustomRizuziSettings::Path(), photo));
    CustomRizuziSettings::TextureUVConfig = {0.1f, 0.2f, 2.0f, 1.5f};
    GlobalState::enemy = Enemy::Custom;
    LoadHall();
    Frames(1);
    Material& mask = *Face().mask;
    EXPECT_EQ(mask.GetTexture("_MainTex"), CustomRizuziFace::kMaskTexture);
    glm::vec2 offset = mask.GetTextureOffset("_MainTex"), scale = mask.GetTextureScale("_MainTex");
    // The offset is the configured position less half the scale plus one half, which keeps the
    // scaling centred: 0.1 - 2.0/2 + 0.5 = -0.4 across and 0.2 - 1.5/2 + 0.5 = -0.05 up.
    EXPECT_NEAR(offset.x, 0.1f - 1.0f + 0.5f, 1e-6f);
    EXPECT_NEAR(offset.y, 0.2f - 0.75f + 0.5f, 1e-6f);
    EXPECT_EQ(scale, glm::vec2(2.0f, 1.5f));
    const Texture* texture = TextureRegistry::Find(CustomRizuziFace::kMaskTexture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 4);
    EXPECT_EQ(texture->height, 2);
    // The placement and the registered texture are held outside the scene, so they would otherwise
    // carry over into later tests.
    CustomRizuziSettings::TextureUVConfig = {};
    TextureRegistry::Remove(CustomRizuziFace::kMaskTexture);
}

TEST_F(MonsterPartsTest, TwoMonstersShareTheScreenAndTheMonsterCameraCarriesItsLight) {
    GlobalState::enemy = Enemy::Double;
    LoadHall();
    Frames(1);
    Camera& rizuzi = *Object("Enemy_Rizuzi").transform.Find("EnemyCamera")->gameObject().GetComponent<Camera>();
    Camera& charlie = *Object("Enemy_Charlie").transform.Find("EnemyCamera")->gameObject().GetComponent<Camera>();
    EXPECT_EQ(rizuzi.rect.x, 0.0f);
    // The second view begins at the middle of the screen, where the first one's half ends.
    EXPECT_EQ(charlie.rect.x, 0.5f);

    Light& light = *rizuzi.gameObject().GetComponent<Light>();
    EXPECT_EQ(light.range, 13.0f);
    EXPECT_FALSE(light.enabled());
    MessageBus::Post(Messages::GHOST_VISION, true);
    // The light follows its camera's state during a frame, so each message is given one before the
    // check.
    Frames(1);
    EXPECT_TRUE(rizuzi.enabled());
    EXPECT_TRUE(light.enabled());
    MessageBus::Post(Messages::GHOST_VISION, false);
    Frames(1);
    EXPECT_FALSE(light.enabled());
}

TEST_F(MonsterPartsTest, TheVoiceSpeaksOnThePlayersFloorAndTheBreathComesWhenClose) {
    LoadHall();
    Frames(1);
    RecordingAudioBackend& audio = *Audio::recorder();
    PlacePlayer(38.0f, 9.5f);
    // Longer than the 6.2 s between voice lines, so the silence comes from the monster being
    // asleep and not from too short a wait.
    Seconds(7.0f);
    EXPECT_EQ(audio.CountPlays("mmm"), 0u) << "asleep, the monster is silent";

    Wake(Rizuzi(), 3.0f, 1.0f);
    PlacePlayer(38.0f, 9.5f);  // far, behind the middle wall
    Seconds(13.0f);
    // Every 6.2 s on the player's floor.
    EXPECT_EQ(audio.CountPlays("mmm"), 3u);
    EXPECT_EQ(audio.CountPlays("breathe"), 0u);
    EXPECT_EQ(Blink::Instance().blinkingInterval, EnemySounds::kFarBlinking);

    Rizuzi().agent->SetEnabled(false);  // holds it where it is
    // Eight metres away along x with the same z; with the agent off, the monster cannot close or
    // widen that gap during the wait.
    PlacePlayer(Rizuzi().transform().position().x + 8.0f, Rizuzi().transform().position().z);
    MessageBus::Post(Messages::CLOAK_EFFECT, true);
    // Breaths at 0, 2 and 4 s make three, and a fourth would need 6 s.
    Seconds(4.5f);
    EXPECT_EQ(Blink::Instance().blinkingInterval, EnemySounds::kCloseBlinking);
    // At once, then every 2 s.
    EXPECT_EQ(audio.CountPlays("breathe"), 3u);
}

TEST_F(MonsterPartsTest, TheCustomMonsterSpeaksWithTheRecordedVoiceInPlaceOfItsOwn) {
    // The recording is handed over before the hall loads, so that the custom voice can be
    // registered as the scene starts.
    PersistentCustomRizuziAudio::SetCustomRizuziSound(
        AudioClip::FromSamples("recording", std::vector<float>(44100 * 3, 0.1f)));
    GlobalState::enemy = Enemy::Custom;
    LoadHall();
    Frames(1);
    EXPECT_TRUE(Audio::HasVariation(EnemyCustomSounds::kGroup, EnemyCustomSounds::kVariation));
    RecordingAudioBackend& audio = *Audio::recorder();
    Wake(Rizuzi(), 3.0f, 1.0f);
    PlacePlayer(38.0f, 9.5f);
    Seconds(7.0f);
    // Every 3.3 s on the player's floor, and never the monster's own voice.
    EXPECT_EQ(audio.CountPlays(EnemyCustomSounds::kGroup), 2u);
    EXPECT_EQ(audio.CountPlays("mmm"), 0u);
}

TEST_F(MonsterPartsTest, WithTwoMonstersTheIndicatorBlinksUntilTheLastChaseEnds) {
    LoadHall();
    GameObject& indicator = scene().CreateObject("ChaseIndicator");
    Blink& blink = Blink::Instance();
    blink.run = &indicator;
    // Set after the load, so the hall itself was built for a single monster; here the value only
    // changes how the chase messages are counted.
    GlobalState::enemy = Enemy::Double;
    blink.OnChase(true);
    blink.OnChase(true);
    // With two monsters the starts and ends are counted: two starts less one end leaves one chase
    // running, and the second end brings the count to zero.
    blink.OnChase(false);
    EXPECT_TRUE(blink.isChasing);
    // Past the first toggle at 0.5 s and short of a second at 1.0 s.
    Seconds(0.6f);
    EXPECT_FALSE(indicator.activeSelf()) << "toggled once after 0.5 s";
    blink.OnChase(false);
    EXPECT_FALSE(blink.isChasing);
    Frames(1);
    EXPECT_FALSE(indicator.activeSelf());
    // One monster: the message is the state.
    GlobalState::enemy = Enemy::Rizuzi;
    blink.OnChase(true);
    // Counting plays no part with one monster: a single end is enough to stop the chase.
    blink.OnChase(false);
    EXPECT_FALSE(blink.isChasing);
}

TEST_F(MonsterPartsTest, EveryChaseStartIsCountedForAnalytics) {
    FakeAnalytics analytics;
    // Installed before the hall loads and the messages are posted, so the fake receives every
    // event; declared after the fake so that it lets go of it first.
    ScopedEngineServices fakes{EngineServices::Installed().With(&analytics)};
    LoadHall();
    MessageBus::Post(Messages::CHASE, true);
    MessageBus::Post(Messages::CHASE, false);
    MessageBus::Post(Messages::CHASE, true);
    ASSERT_EQ(analytics.Count("Ghost is chasing"), 2u);
    std::vector<int> numbers;
    for (const auto& e : analytics.events())
        if (e.name == "Ghost is chasing") numbers.push_back(std::get<int>(*e.Param("Which chase is it?")));
    // Start, end, start gives the numbers 1 and 2: the end of a chase sends no such event and does
    // not advance the number.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
}

TEST_F(MonsterPartsTest, TheLightsFlickerOnlyWhileTheMonsterSharesTheFloor) {
    // The sleeping Rizuzi stands on the player's floor: the first floor check reports it.
    LoadHall();
    BlackoutManager& lights = BlackoutManager::Instance();
    // Short of the moment the flicker sets in, so the lights are still steady here.
    Seconds(1.4f);
    EXPECT_TRUE(lights.lightsOn());
    int changes = 0;
    bool last = lights.lightsOn();
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // Counts changes between neighbouring frames, not dark frames: lights that went out once
        // and stayed out would score only 1.
        changes += lights.lightsOn() != last ? 1 : 0;
        last = lights.lightsOn();
    }
    EXPECT_GT(changes, 5);

    // Upstairs: at the next check the lights come on and stay on.
    Object("Enemy_Rizuzi").transform.SetPosition({1.0f, 4.0f, 5.0f});
    // Long enough to take in the next floor check, since until then the earlier report still holds
    // and the flicker may go on.
    Seconds(2.6f);
    EXPECT_TRUE(lights.lightsOn());
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // Each frame is checked for a full second, because a single look could fall on a lit
        // moment of a continuing flicker.
        ASSERT_TRUE(lights.lightsOn());
    }
}

}  // namespace
}  // namespace ocels
