#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace ocels {
namespace {

// A sliding door: the leaf moves 2 m along x over its 1 s clip.
std::shared_ptr<AnimationClip> SlideClip() {
    auto clip = AnimationClip::Make("slide", 1.0f);
    clip->tracks.push_back({"Leaf", true, false, false, {{0.0f, {0, 0, 0}}, {1.0f, {2, 0, 0}}}});
    return clip;
}

class LegacyAnimationTest : public test::EngineTest {
protected:
    LegacyAnimation& MakeDoor() {
        LoadScene();
        GameObject& door = scene().CreateObject("QAParking_Door");
        leaf = &scene().CreateObject("Leaf", &door.transform).transform;
        auto& anim = door.AddComponent<LegacyAnimation>();
        anim.playAutomatically = false;
        anim.AddClip(SlideClip());
        return anim;
    }
    Transform* leaf = nullptr;
};

TEST_F(LegacyAnimationTest, AClipPlayedOnceStopsAtItsEndHoldingThePose) {
    LegacyAnimation& anim = MakeDoor();
    ASSERT_TRUE(anim.Play());  // the first clip added is the default
    Frames(30);
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_NEAR(anim.State("slide")->normalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(leaf->localPosition.x, 1.0f, 1e-3f);
    Frames(31);
    EXPECT_FALSE(anim.isPlaying());
    // Back to time 0, but the leaf stays open: the end was the last pose sampled.
    EXPECT_FLOAT_EQ(anim.State("slide")->time, 0.0f);
    EXPECT_FLOAT_EQ(leaf->localPosition.x, 2.0f);
    EXPECT_EQ(anim.poseClip(), "slide");
    EXPECT_FLOAT_EQ(anim.poseTime(), 1.0f);
}

TEST_F(LegacyAnimationTest, PlayingBackwardsFromATimeClosesTheDoor) {
    LegacyAnimation& anim = MakeDoor();
    AnimationState* s = anim.State("slide");
    // Opened fully, the clip stopped at time 0: closing starts from the end.
    s->speed = -1.0f;
    s->time = s->length();
    anim.Play("slide");
    Frames(15);
    EXPECT_NEAR(leaf->localPosition.x, 1.5f, 1e-3f);
    EXPECT_TRUE(anim.IsPlaying("slide"));
    Frames(50);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_FLOAT_EQ(leaf->localPosition.x, 0.0f);

    // Left half way: backwards from the current time, twice as fast.
    s->speed = 1.0f;
    anim.Play("slide");
    Frames(30);
    s->speed = -2.0f;
    anim.Play("slide");
    Frames(8);
    EXPECT_NEAR(leaf->localPosition.x, 1.0f - 2.0f * 2.0f * 8 * kDt, 1e-3f);

    // From time 0 backwards there is nothing to play: it stops at once.
    anim.Stop();
    s->speed = -1.0f;
    anim.Play("slide");
    Frames(1);
    EXPECT_FALSE(anim.isPlaying());
}

TEST_F(LegacyAnimationTest, PlayingAClipStopsTheOthersAndUnknownClipsAreRefused) {
    Log::Capture log;
    LegacyAnimation& anim = MakeDoor();
    anim.AddClip("openBox", 1.0f);
    anim.AddClip("playMusic", 2.0f, WrapMode::Loop);
    anim.Play("openBox");
    Frames(20);
    anim.Play("playMusic");
    EXPECT_FALSE(anim.IsPlaying("openBox"));
    EXPECT_FLOAT_EQ(anim.State("openBox")->time, 0.0f);
    Frames(300);
    EXPECT_TRUE(anim.IsPlaying("playMusic"));  // loops until stopped
    EXPECT_LT(anim.poseTime(), 2.0f);
    anim.Stop("playMusic");
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_FALSE(anim.Play("closeBox"));
    EXPECT_TRUE(log.Contains("closeBox"));
}

TEST_F(LegacyAnimationTest, PingPongAndClampForeverPoses) {
    LegacyAnimation& anim = MakeDoor();
    AnimationState* s = anim.State("slide");
    s->wrapMode = WrapMode::PingPong;
    anim.Play("slide");
    Frames(90);  // 1.5 s: on the way back
    EXPECT_NEAR(leaf->localPosition.x, 1.0f, 1e-3f);
    s->wrapMode = WrapMode::ClampForever;
    s->time = 0.0f;
    Frames(120);
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_FLOAT_EQ(leaf->localPosition.x, 2.0f);
}

TEST_F(LegacyAnimationTest, PlaysAutomaticallyWhenEnabled) {
    LoadScene([](Scene& s) {
        auto& a = s.CreateObject("Globe").AddComponent<LegacyAnimation>();
        a.AddClip("spin", 3.0f);
    });
    auto* anim = scene().Find("Globe")->GetComponent<LegacyAnimation>();
    EXPECT_TRUE(anim->IsPlaying("spin"));
}

}  // namespace
}  // namespace ocels
