#include "engine/core/GameObject.h"
#include "rules/CustomSingleton.h"
#include "tests/support/EngineFixture.h"

namespace ocels {
namespace {

// Stands in for a real manager; unnamed namespace so it never meets the game's own class.
class MoneyBagsManager : public CustomSingleton<MoneyBagsManager> {
    OCELS_COMPONENT(MoneyBagsManager)
public:
    int awakeCalls = 0;
    bool sawItselfInAwake = false;

protected:
    void Awake() override {
        ++awakeCalls;
        sawItselfInAwake = &Instance() == this;
    }
};

using CustomSingletonTest = test::EngineTest;

TEST_F(CustomSingletonTest, CreatesANamedObjectWhenTheSceneHasNone) {
    Scene& s = LoadScene();
    EXPECT_FALSE(MoneyBagsManager::HasInstance());
    MoneyBagsManager& m = MoneyBagsManager::Instance();
    EXPECT_TRUE(MoneyBagsManager::HasInstance());
    EXPECT_EQ(m.gameObject().name, "MoneyBagsManager");
    EXPECT_EQ(s.Find("MoneyBagsManager"), &m.gameObject());
    // Awake ran once, and reading Instance there found the new one rather than a third.
    EXPECT_EQ(m.awakeCalls, 1);
    EXPECT_TRUE(m.sawItselfInAwake);
    EXPECT_EQ(&MoneyBagsManager::Instance(), &m);
    EXPECT_EQ(s.FindObjectsOfType<MoneyBagsManager>().size(), 1u);
}

TEST_F(CustomSingletonTest, AdoptsTheSceneComponent) {
    MoneyBagsManager* placed = nullptr;
    Scene& s = LoadScene([&](Scene& scene) { placed = &scene.CreateObject("Managers").AddComponent<MoneyBagsManager>(); });
    EXPECT_EQ(&MoneyBagsManager::Instance(), placed);
    EXPECT_EQ(s.Find("MoneyBagsManager"), nullptr);
}

TEST_F(CustomSingletonTest, ADestroyedInstanceIsForgottenAndReplaced) {
    Scene& s = LoadScene();
    MoneyBagsManager& first = MoneyBagsManager::Instance();
    uint64_t firstId = first.instanceId();
    s.Destroy(first.gameObject());
    Frames(1);
    EXPECT_TRUE(MoneyBagsManager::IsDestroyed());
    EXPECT_NE(MoneyBagsManager::Instance().instanceId(), firstId);
}

TEST_F(CustomSingletonTest, EachSceneGetsItsOwn) {
    LoadScene({}, "First");
    uint64_t firstId = MoneyBagsManager::Instance().instanceId();
    Scene& second = LoadScene({}, "Second");
    EXPECT_TRUE(MoneyBagsManager::IsDestroyed());
    MoneyBagsManager& m = MoneyBagsManager::Instance();
    EXPECT_NE(m.instanceId(), firstId);
    EXPECT_EQ(&m.scene(), &second);
}

}  // namespace
}  // namespace ocels
