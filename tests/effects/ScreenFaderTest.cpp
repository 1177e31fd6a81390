#include "effects/ScreenFader.h"

#include "engine/core/GameObject.h"
#include "tests/effects/EffectsFixture.h"

namespace ocels {
namespace {

class ScreenFaderTest : public test::EffectsTest {
protected:
    // A level with the player's camera, a second camera and the fader.
    void StartLevel() {
        LoadScene([](Scene& s) {
            AddCamera(s, "PlayerCamera", "MainCamera");
            AddCamera(s, "EnemyCamera").depth = 2.0f;
            s.CreateObject("ScreenFader").AddComponent<ScreenFader>();
        });
    }
    ScreenFader& fader() { return ScreenFader::Instance(); }
    float alpha() { return fader().fadeMaterial->color.w; }
    std::vector<ScreenFadeControl*> covers() { return scene().FindObjectsOfType<ScreenFadeControl>(); }
    int enabledCovers() {
        int n = 0;
        for (auto* c : covers()) n += c->enabled();
        return n;
    }
    // Runs frames until the fader's `faded` is `want`; the number of frames it took.
    int FramesUntilFaded(bool want, float dt, int limit = 1000) {
        for (int n = 1; n <= limit; ++n) {
            engine.RunFrames(1, dt);
            if (fader().faded == want) return n;
        }
        return -1;
    }
};

TEST_F(ScreenFaderTest, ALevelStartsCoveredAndFadesInOnItsFirstFrame) {
    StartLevel();
    // Covered from creation, before any frame ran.
    EXPECT_TRUE(fader().faded);
    EXPECT_EQ(alpha(), 1.0f);
    EXPECT_EQ(fader().fadeMaterial->color, glm::vec4(0, 0, 0, 1));

    Frames(1);
    EXPECT_TRUE(fader().lastFadeIn);
    // Both cameras carry a cover sharing the fader's material, drawn on top of their picture.
    ASSERT_EQ(covers().size(), 2u);
    for (auto* c : covers()) {
        EXPECT_EQ(c->fadeMaterial(), fader().fadeMaterial.get());
        EXPECT_EQ(c->depth, -12.0f);
        EXPECT_EQ(c->pass, 0);
    }
    EXPECT_NEAR(alpha(), 0.99f, 1e-5f);  // one fixed step of 0.02 s out of 2 s
    Frames(49);
    EXPECT_NEAR(alpha(), 0.5f, 1e-4f);
}

TEST_F(ScreenFaderTest, FadeLengthsCountFadeStepsNotFrameTime) {
    struct Case {
        float frameTime;
        bool fixedDelta;
        float fixedStep;
        int frames;
    };
    const Case cases[] = {
        {1.0f / 60, true, 0.02f, 100},   // 2 s of 0.02 s steps, whatever the frame rate
        {1.0f / 30, true, 0.02f, 100},
        {1.0f / 144, true, 0.02f, 100},
        {1.0f / 60, true, 0.01f, 200},
        {1.0f / 60, false, 0.02f, 120},  // by frame time: 2 s of real frames
        {1.0f / 30, false, 0.02f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frameTime << " fixedDelta " << c.fixedDelta << " step "
                                        << c.fixedStep);
        Time::SetFixedDeltaTime(c.fixedStep);
        StartLevel();
        fader().fixedDelta = c.fixedDelta;
        EXPECT_EQ(FramesUntilFaded(false, c.frameTime), c.frames);
        EXPECT_EQ(alpha(), 0.0f);
        // The covers go with the fade-in they served.
        EXPECT_TRUE(covers().empty());

        fader().fadeIn = false;
        EXPECT_EQ(FramesUntilFaded(true, c.frameTime), c.frames);
        EXPECT_EQ(alpha(), 1.0f);
    }
}

TEST_F(ScreenFaderTest, AFadeOutLeavesTheCoversAndTheNextFadeInRemovesThemAll) {
    StartLevel();
    Seconds(2.0f);
    ASSERT_FALSE(fader().faded);

    fader().fadeIn = false;
    Frames(1);
    EXPECT_EQ(enabledCovers(), 2);
    EXPECT_NEAR(alpha(), 0.01f, 1e-5f);
    Frames(99);
    EXPECT_TRUE(fader().faded);
    Frames(30);
    // Still covered: the picture is to stay black (the death screen comes over it).
    EXPECT_EQ(enabledCovers(), 2);
    EXPECT_EQ(alpha(), 1.0f);

    fader().fadeIn = true;  // the revive
    Frames(1);
    EXPECT_EQ(covers().size(), 4u);  // the old covers are still remembered with the new
    Frames(99);
    EXPECT_FALSE(fader().faded);
    EXPECT_TRUE(covers().empty());
}

TEST_F(ScreenFaderTest, CamerasThatComeUpDuringAFadeAreNotCovered) {
    StartLevel();
    Frames(1);
    Camera& late = AddCamera(scene(), "BagsCamera");
    Frames(10);
    EXPECT_EQ(late.gameObject().GetComponent<ScreenFadeControl>(), nullptr);
    EXPECT_EQ(covers().size(), 2u);
}

TEST_F(ScreenFaderTest, FadingBackInBeforeTheFadeOutEndsDropsTheCoversAtOnce) {
    StartLevel();
    Seconds(2.0f);
    fader().fadeIn = false;
    Frames(10);
    fader().fadeIn = true;
    Frames(1);
    // The picture was not covered yet: the fade-in only takes the covers away.
    EXPECT_TRUE(covers().empty());
    EXPECT_FALSE(fader().faded);
    // The fade-out still runs beside it and ends as it would have.
    const float before = alpha();
    Frames(1);
    EXPECT_GT(alpha(), before);
    Frames(89);
    EXPECT_TRUE(fader().faded);
    EXPECT_TRUE(covers().empty());
}

TEST_F(ScreenFaderTest, TurningBackDuringAFadeInIsIgnored) {
    StartLevel();
    Frames(10);
    fader().fadeIn = false;
    Frames(1);
    // Still covered when the fade-out began, so the fade-out did nothing; the fade-in
    // goes on and uncovers the picture.
    EXPECT_GT(covers().size(), 0u);
    Frames(89);
    EXPECT_FALSE(fader().faded);
    EXPECT_EQ(alpha(), 0.0f);
}

TEST_F(ScreenFaderTest, FadeOutFastCoversOnlyAnUncoveredPicture) {
    StartLevel();
    Seconds(2.0f);
    fader().fadeColor = {0.2f, 0.0f, 0.0f, 1.0f};
    fader().FadeOutFast();
    EXPECT_TRUE(fader().faded);
    EXPECT_EQ(fader().fadeMaterial->color, glm::vec4(0.2f, 0, 0, 1));
    fader().fadeMaterial->color.w = 0.3f;
    fader().FadeOutFast();  // covered already: nothing to do
    EXPECT_EQ(alpha(), 0.3f);
}

TEST_F(ScreenFaderTest, ASceneWithoutAFaderGetsOneOnFirstUse) {
    LoadScene([](Scene& s) { AddCamera(s, "PlayerCamera", "MainCamera"); });
    ScreenFader& made = ScreenFader::Instance();
    ASSERT_NE(made.fadeMaterial, nullptr);
    EXPECT_TRUE(made.faded);
    Seconds(2.1f);
    EXPECT_FALSE(made.faded);
}

}  // namespace
}  // namespace ocels
