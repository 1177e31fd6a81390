// The other monsters through the headless runner, started as a player starts a game:
// Charlie travels from one portal to another, fading; the Dog eats thrown meat and then
// hunts again; a Halloween pumpkin flees to another floor and, caught, doubles the
// results screen's pay. Each scenario's dumps carry the positions and states checked here.
#include "tests/app/ScenarioDumps.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace ocels {
namespace {

using nlohmann::json;
using test::Named;

std::vector<json> RunScenario(const std::string& name, uint64_t seed) { return test::RunScenarioDumps(name, seed, true); }

float Across(const json& a, const json& b) {
    return std::hypot(a[0].get<float>() - b[0].get<float>(), a[2].get<float>() - b[2].get<float>());
}

bool AnyPortalActive(const json& dump) {
    for (const auto& p : dump["agents"]["portals"])
        if (p["active"].get<bool>()) return true;
    return false;
}

TEST(AgentScenario, CharlieGoesIntoOnePortalFadingAndComesOutOfAnother) {
    auto dumps = RunScenario("mansion_charlie.txt", 3);
    ASSERT_GE(dumps.size(), 3u);
    const json& in = dumps[0]["agents"];
    const json& out = dumps[1]["agents"];
    ASSERT_EQ(in["portalWalkers"].size(), 1u);
    EXPECT_GE(in["portals"].size(), 2u);
    EXPECT_TRUE(AnyPortalActive(dumps[0]));

    // Halfway in: between the entry point and the portal, and half faded (0.6 fully shown).
    const json& walker = in["portalWalkers"][0];
    EXPECT_TRUE(walker["travelling"].get<bool>());
    const json& walked = Named(in["portals"], walker["walkingPortal"]);
    EXPECT_LT(Across(walker["position"], walked["position"]), 1.0f) << walker.dump();
    EXPECT_NEAR(in["charlieTransparency"].get<float>(), 0.3f, 0.05f);

    // Out again at the other portal's entry point, fully shown.
    const json& after = out["portalWalkers"][0];
    EXPECT_FALSE(after["travelling"].get<bool>());
    ASSERT_TRUE(after.contains("previousPortal"));
    EXPECT_NE(after["previousPortal"], walker["walkingPortal"]);
    const json& cameOut = Named(out["portals"], after["previousPortal"]);
    EXPECT_LT(Across(after["position"], cameOut["entryPoint"]), 0.6f) << after.dump();
    EXPECT_NEAR(out["charlieTransparency"].get<float>(), 0.6f, 1e-4f);
}

TEST(AgentScenario, TheDogEatsThrownMeatAboutFiveSecondsThenHuntsAgain) {
    auto dumps = RunScenario("mansion_dog.txt", 2);
    ASSERT_GE(dumps.size(), 4u);
    const json& eating = dumps[0];
    EXPECT_EQ(Named(eating["monsters"], "Enemy_Dog")["state"], "Eating");
    EXPECT_EQ(eating["agents"]["meatStock"], 0);
    // The dog walks no portals: they switched themselves off.
    EXPECT_FALSE(AnyPortalActive(eating));
    // The piece thrown is no longer to be taken; the one by the door is gone from its table.
    bool thrownTaken = false;
    for (const auto& m : eating["agents"]["meat"])
        if (m["name"] == "ThrownMeat") thrownTaken = !m["canBeCollected"].get<bool>();
    EXPECT_TRUE(thrownTaken);
    EXPECT_FALSE(Named(eating["agents"]["meat"], "Meat_hall")["active"].get<bool>());
    // About five seconds at the meal, by the piece it was thrown, then after the player again.
    const json& fed = dumps[1];
    EXPECT_NEAR(fed["time"].get<float>() - eating["time"].get<float>(), 5.25f, 0.1f);
    EXPECT_LT(Across(Named(fed["monsters"], "Enemy_Dog")["position"], Named(fed["agents"]["meat"], "ThrownMeat")["position"]),
              2.0f);
    EXPECT_EQ(Named(dumps[2]["monsters"], "Enemy_Dog")["state"], "Chasing");
}

TEST(AgentScenario, APumpkinFleesToAnotherFloorAndItsCatchDoublesThePay) {
    auto dumps = RunScenario("mansion_halloween.txt", 5);
    ASSERT_GE(dumps.size(), 3u);
    const json& sat = Named(dumps[0]["agents"]["pumpkins"], "Pumpkin_hall");
    EXPECT_EQ(sat["state"], "Sitting");
    // It started on the ground floor and sits more than a metre above it.
    EXPECT_GT(sat["position"][1].get<float>(), 1.0f) << sat.dump();
    EXPECT_FALSE(AnyPortalActive(dumps[0]));
    const json& win = dumps[1];
    EXPECT_EQ(win["scene"], "Win");
    EXPECT_EQ(win["globalState"]["coinMultiplier"], 2);
    // Casual's six bags, twice over.
    EXPECT_EQ(win["agents"]["results"]["baseCoins"], 12);
}

}  // namespace
}  // namespace ocels
