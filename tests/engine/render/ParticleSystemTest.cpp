#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

namespace ocels {
namespace {

using ParticleSystemTest = test::EngineTest;

TEST_F(ParticleSystemTest, EmitsAtItsRateAndPlaysOutAfterStop) {
    LoadScene([](Scene& s) {
        auto& ps = s.CreateObject("Flame").AddComponent<ParticleSystem>();
        ps.rateOverTime = 30.0f;
        ps.startLifetime = 0.5f;
    });
    auto* ps = scene().Find("Flame")->GetComponent<ParticleSystem>();
    ASSERT_TRUE(ps->isPlaying());
    Seconds(1.0f);
    // 30 per second living 0.5 s: about 15 alive at any time.
    EXPECT_NEAR(ps->particleCount(), 15, 2);

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    Seconds(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    Frames(6);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, AOneShotBurstEndsByItself) {
    LoadScene([](Scene& s) {
        auto& ps = s.CreateObject("Sparks").AddComponent<ParticleSystem>();
        ps.loop = false;
        ps.duration = 0.2f;
        ps.rateOverTime = 0.0f;
        ps.bursts = {{0.0f, 12}};
        ps.startLifetime = 0.3f;
        ps.startSpeed = 2.0f;
        ps.gravityModifier = 1.0f;
    });
    auto* ps = scene().Find("Sparks")->GetComponent<ParticleSystem>();
    Frames(1);
    ASSERT_EQ(ps->particleCount(), 12);
    const float vy0 = ps->particles().front().velocity.y;
    Frames(10);
    EXPECT_EQ(ps->particleCount(), 12);
    // Sparks fly out of the emitter and fall: 10 frames of gravity take 1.6 m/s.
    EXPECT_GT(glm::length(ps->particles().front().position), 0.1f);
    EXPECT_NEAR(ps->particles().front().velocity.y, vy0 - 9.81f * 10 * kDt, 1e-3f);
    Seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, DeactivatingTheObjectClearsItAndReactivatingPlaysAgain) {
    LoadScene([](Scene& s) { s.CreateObject("Smoke").AddComponent<ParticleSystem>().rateOverTime = 60.0f; });
    GameObject* o = scene().Find("Smoke");
    auto* ps = o->GetComponent<ParticleSystem>();
    Frames(10);
    EXPECT_GT(ps->particleCount(), 0);
    o->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    o->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

}  // namespace
}  // namespace ocels
