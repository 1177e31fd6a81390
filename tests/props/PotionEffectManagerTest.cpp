// The potion manager on a scene of bare bottles and effects that only record what they
// are asked: how many bottles stay, which colour each kind gets and what the legend says,
// which effect each sequence of drinks runs, the countdowns, and the ends.
#include "effects/PotionEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "props/Potion.h"
#include "props/PotionEffectManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "tests/support/GameStateTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ocels {
namespace {

// What the recording effects did, in order: "+A" for a start of A, "-A" for an end.
std::vector<std::string> journal;

class RecordingEffect : public PotionEffect {
    OCELS_COMPONENT(RecordingEffect)
public:
    Task StartEffect() override {
        journal.push_back("+" + gameObject().name);
        co_await Wait(0.3f);
    }
    Task EndEffect() override {
        journal.push_back("-" + gameObject().name);
        co_await Wait(0.3f);
    }
};

std::shared_ptr<Material> Look(const char* name) {
    auto m = std::make_shared<Material>();
    m->name = name;
    return m;
}

class PotionEffectManagerTest : public test::GameStateTest {
protected:
    PotionEffectManagerTest() { journal.clear(); }

    // `bottles` potions, `signs` legend pairs, and a manager with basic effects A and B and
    // compound effects AA, AB, BA, BB lasting 10, 20, 1, 2, 3 and 4 s.
    void Build(int bottles, int signs = 1) {
        LoadScene([=](Scene& s) {
            for (int i = 0; i < bottles; ++i) {
                GameObject& b = s.CreateObject("Potion_" + std::to_string(i));
                b.SetTag(Potion::kTag);
                b.AddComponent<MeshRenderer>(Look("plain"));
                b.AddComponent<Potion>();
            }
            for (int i = 0; i < signs; ++i)
                for (const char* tag : {"Potion0", "Potion1"}) {
                    GameObject& sign = s.CreateObject(std::string(tag) + "_" + std::to_string(i));
                    sign.SetTag(tag);
                    sign.AddComponent<MeshRenderer>(Look("paper"));
                }
            GameObject& g = s.CreateObject("PotionEffectManager");
            auto& m = g.AddComponent<PotionEffectManager>();
            const std::pair<const char*, int> effects[] = {{"A", 10}, {"B", 20}, {"AA", 1}, {"AB", 2}, {"BA", 3}, {"BB", 4}};
            for (auto [name, seconds] : effects) {
                auto& e = s.CreateObject(name, &g.transform).AddComponent<RecordingEffect>();
                e.duration = seconds;
                (std::string(name).size() == 1 ? m.basicEffects : m.compoundEffects).push_back(&e);
            }
            m.redBottle = Look("red bottle");
            m.greenBottle = Look("green bottle");
            m.redIcon = Look("red sign");
            m.greenIcon = Look("green sign");
        });
        countdowns.clear();
        subscription = Subscription(MessageBus::AddListener<int>(Messages::COUNTDOWN, [this](int n) { countdowns.push_back(n); }));
        Frames(1);
    }
    PotionEffectManager& manager() { return *scene().FindObjectOfType<PotionEffectManager>(); }
    std::string Running() {
        PotionEffect* e = manager().currentEffect;
        return e ? e->gameObject().name : "none";
    }
    static std::string LookOf(const GameObject& o) { return o.GetComponent<MeshRenderer>()->sharedMaterial()->name; }
    void Drink(int kind) {
        MessageBus::Post(Messages::POTION_CONSUMED, kind);
        Seconds(0.7f);  // the end and the start of the effects, 0.3 s each
    }

    std::vector<int> countdowns;
    Subscription subscription;
};

TEST_F(PotionEffectManagerTest, KeepsTwentyBottlesAtMostAndColoursEachKindOneWay) {
    for (int bottles : {35, 12, 20, 21, 0}) {
        Build(bottles);
        auto standing = scene().FindObjectsOfType<Potion>();
        EXPECT_EQ(standing.size(), static_cast<size_t>(std::min(bottles, PotionEffectManager::kMostPotions))) << bottles;
        const int green = manager().greenKind();
        for (Potion* p : standing) {
            ASSERT_TRUE(p->id == 0 || p->id == 1);
            EXPECT_EQ(LookOf(p->gameObject()), p->id == green ? "green bottle" : "red bottle");
        }
        // Each sign shows its kind's colour.
        EXPECT_EQ(LookOf(*scene().Find("Potion0_0")), green == 0 ? "green sign" : "red sign");
        EXPECT_EQ(LookOf(*scene().Find("Potion1_0")), green == 1 ? "green sign" : "red sign");
    }
}

TEST_F(PotionEffectManagerTest, TheColoursAreDrawnAnewEachGame) {
    bool seen[2] = {false, false};
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Random::InitState(seed);
        Build(8, 2);
        seen[manager().greenKind()] = true;
        // Every sign pair agrees with the bottles.
        for (const char* sign : {"Potion0_1", "Potion1_1"}) {
            const int kind = sign[6] - '0';
            EXPECT_EQ(LookOf(*scene().Find(sign)), kind == manager().greenKind() ? "green sign" : "red sign");
        }
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "green was the same kind in twelve games";
}

TEST_F(PotionEffectManagerTest, ASecondPotionRunsThePairsEffectAndAThirdItsOwn) {
    struct Case {
        std::vector<int> drinks;
        std::string running;
        std::vector<int> countdowns;
    };
    const Case cases[] = {
        {{0}, "A", {10}},
        {{1}, "B", {20}},
        {{0, 0}, "AA", {10, 1}},
        {{0, 1}, "AB", {10, 2}},
        {{1, 0}, "BA", {20, 3}},
        {{1, 1}, "BB", {20, 4}},
        {{0, 1, 1}, "B", {10, 2, 20}},
        {{1, 0, 0, 1}, "AB", {20, 3, 10, 2}},
    };
    for (const Case& c : cases) {
        Build(4);
        journal.clear();
        for (int kind : c.drinks) Drink(kind);
        EXPECT_EQ(Running(), c.running);
        EXPECT_EQ(countdowns, c.countdowns);
        // Every effect but the last was started and ended once, in order.
        EXPECT_EQ(journal.size(), c.drinks.size() * 2 - 1);
    }
}

TEST_F(PotionEffectManagerTest, TheCountdownsEndEndsTheEffect) {
    Build(4);
    Drink(0);
    Drink(1);
    ASSERT_EQ(Running(), "AB");
    MessageBus::Post(Messages::COUNTDOWN_FINISHED);
    EXPECT_EQ(Running(), "none");
    Seconds(0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"+A", "-A", "+AB", "-AB"}));
    // After the end a potion starts its own effect again.
    Drink(1);
    EXPECT_EQ(Running(), "B");
}

TEST_F(PotionEffectManagerTest, APotionDuringTheEndOfTheLastOneEndsItTwiceAndTheLaterChoiceStands) {
    Build(4);
    Drink(0);
    journal.clear();
    MessageBus::Post(Messages::POTION_CONSUMED, 1);
    Frames(2);  // A is still ending
    MessageBus::Post(Messages::POTION_CONSUMED, 0);
    Seconds(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"-A", "-A", "+AB", "+AA"}));
    EXPECT_EQ(Running(), "AA");
}

}  // namespace
}  // namespace ocels
