// The lift's timings (landing doors shut, the cabin sent 0.2 s later, the landing door
// open 4.2 s after that and the buttons back 4.2 s later), which requests it accepts while
// travelling, and the sliding door that plays its clip forwards and back.
#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "props/Lift.h"
#include "props/QAParking_Door.h"
#include "tests/props/PropFixture.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

class LiftTest : public test::PropTest {
protected:
    void SetUp() override {
        LoadScene([](Scene& s) {
            GameObject& cabin = s.CreateObject("Cabin");
            GameObject& lift = s.CreateObject("Lift");
            Lift& l = lift.AddComponent<Lift>();
            l.anim = &cabin.AddComponent<Animator>();
            l.door1 = &s.CreateObject("Door1").AddComponent<Animator>();
            l.door2 = &s.CreateObject("Door2").AddComponent<Animator>();
            l.door3 = &s.CreateObject("Door3").AddComponent<Animator>();
        });
        Frames(1);
        lift = &Prop<Lift>("Lift");
    }
    // Which landing doors are open and which cabin stop is set, as "doors 010 cabin 000".
    std::string Pose() {
        std::string s = "doors ";
        for (Animator* d : {lift->door1, lift->door2, lift->door3}) s += d->GetBool("open") ? '1' : '0';
        s += " cabin ";
        for (const char* p : {"1", "2", "3"}) s += lift->anim->GetBool(p) ? '1' : '0';
        return s;
    }
    Lift* lift = nullptr;
};

TEST_F(LiftTest, ATravelShutsTheDoorsSendsTheCabinAndOpensTheStopsDoor) {
    EXPECT_EQ(Pose(), "doors 010 cabin 000");
    EXPECT_EQ(lift->level, 1);
    lift->up();
    EXPECT_EQ(Pose(), "doors 010 cabin 000") << "at stop 1 there is no further up";
    EXPECT_TRUE(lift->can);

    lift->dawnn();
    EXPECT_EQ(lift->level, 2) << "set at once";
    EXPECT_FALSE(lift->can);
    EXPECT_EQ(Pose(), "doors 000 cabin 000");
    // Times from the request, checked a little either side of each step.
    struct Step {
        float at;
        const char* pose;
        bool can;
    } steps[] = {{0.15f, "doors 000 cabin 000", false}, {0.25f, "doors 000 cabin 010", false},
                 {4.35f, "doors 000 cabin 010", false}, {4.45f, "doors 010 cabin 010", false},
                 {8.55f, "doors 010 cabin 010", false}, {8.65f, "doors 010 cabin 010", true}};
    float now = 0.0f;
    for (const Step& s : steps) {
        Seconds(s.at - now);
        now = s.at;
        EXPECT_EQ(Pose(), s.pose) << s.at << " s";
        EXPECT_EQ(lift->can, s.can) << s.at << " s";
    }
}

TEST_F(LiftTest, WhileItTravelsOnlyTheCallButtonsAreHeard) {
    lift->dawnn();  // to stop 2
    Seconds(1.0f);
    lift->dawnn();
    static_cast<Component&>(*lift).OnMouseDown();  // the lift's own button: up
    EXPECT_EQ(lift->level, 2) << "the buttons wait for the travel";
    lift->call(3);
    EXPECT_EQ(lift->level, 2) << "a call sets the stop after 0.2 s";
    Seconds(0.25f);
    EXPECT_EQ(lift->level, 3);
    EXPECT_EQ(Pose(), "doors 000 cabin 001");
    lift->call(3);
    Seconds(0.25f);
    EXPECT_EQ(Pose(), "doors 000 cabin 001") << "a call to the stop it is going to does nothing";
    // The first travel would have opened stop 2's door by now; the call took over.
    Seconds(3.5f);
    EXPECT_EQ(Pose(), "doors 000 cabin 001");
    Seconds(0.5f);
    EXPECT_EQ(Pose(), "doors 001 cabin 001");
    EXPECT_FALSE(lift->can);
    Seconds(4.2f);
    EXPECT_TRUE(lift->can);
    static_cast<Component&>(*lift).OnMouseDown();
    EXPECT_EQ(lift->level, 2);
}

class SlidingDoorTest : public test::PropTest {
protected:
    void SetUp() override {
        LoadRooms([](std::string& level) {
            level.replace(level.find("  object node name=node_w"), 0,
                          "  object QAParking_Door name=Slide width=2 time=1 at 5 0 2\n");
        });
        anim = &Prop<LegacyAnimation>("Slide");
        panel = &Object("Slide").transform.Find("Panel")->gameObject().transform;
    }
    float Slid() { return panel->localPosition.x; }
    LegacyAnimation* anim = nullptr;
    Transform* panel = nullptr;
};

TEST_F(SlidingDoorTest, ItOpensForThePlayerAndClosesFromWhereItGot) {
    EXPECT_EQ(Prop<QAParking_Door>("Slide").animName, "slide");
    EXPECT_NEAR(Slid(), 0.0f, 1e-5f);
    PlacePlayer({5.0f, 0.0f, 3.0f});
    Seconds(0.5f);
    EXPECT_NEAR(Slid(), 1.0f, 0.1f) << "half-way after half its time";
    PlacePlayer({5.0f, 0.0f, 6.0f});
    Frames(1);
    const float left = Slid();
    Seconds(0.3f);
    EXPECT_LT(Slid(), left - 0.4f) << "back from where it was";
    Seconds(0.5f);
    EXPECT_NEAR(Slid(), 0.0f, 1e-5f);

    // Run to its end, the clip rewinds; closing then starts from fully open.
    PlacePlayer({5.0f, 0.0f, 3.0f});
    Seconds(1.5f);
    EXPECT_NEAR(Slid(), 2.0f, 1e-4f);
    PlacePlayer({5.0f, 0.0f, 6.0f});
    Seconds(0.25f);
    EXPECT_NEAR(Slid(), 1.5f, 0.1f);
}

}  // namespace
}  // namespace ocels
