/*
 * Moves colliders in and out of a trigger volume and compares the enter and exit reports logged on
 * each side. Build sets up the shared scene: a box volume at the origin, a sphere walker at x = -5
 * and a wall inside the volume. The tests then move, disable, deactivate or destroy one of these
 * and read the event lists kept by the TriggerLog components. Movement is checked after frames
 * have run, while disabling a collider or deactivating an object must report before the next
 * frame. The last test builds its own scene, with the collider on a child of a kinematic body.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineFixture.h"

namespace ocels::test {
namespace {

using Events = std::vector<std::string>;

class TriggerTest : public EngineTest {
protected:
    // A trigger volume at the origin and a walker 5 m away on x.
    void Build() {
        LoadScene([](Scene& s) {
            GameObject& volume = MakeBox(s, "volume", {0, 0, 0}, {2, 2, 2});
            volume.GetComponent<BoxCollider>()->SetTrigger(true);
            volume.AddComponent<TriggerLog>();
            GameObject& walker = s.CreateObject("walker");
            walker.transform.localPosition = {-5, 0, 0};
            walker.AddComponent<SphereCollider>(0.3f);
            walker.AddComponent<TriggerLog>();
            MakeBox(s, "wall", {0.5f, 0, 0}, {0.2f, 4, 4});  // level geometry inside the volume
        });
    }
    // Dereferences the lookup unchecked, so call it while the walker exists; the test that
    // destroys the walker does not use it afterwards.
    GameObject& walker() { return *scene().Find("walker"); }
    // The lookup includes inactive objects, so a log stays readable after its object has been
    // deactivated.
    Events& volumeLog() { return scene().FindIncludingInactive("volume")->GetComponent<TriggerLog>()->events; }
    Events& walkerLog() { return scene().FindIncludingInactive("walker")->GetComponent<TriggerLog>()->events; }
    void WalkTo(float x) {
        walker().transform.localPosition.x = x;
        Frames(3);
    }
};

TEST_F(TriggerTest, WalkingThroughReportsEnterAndExitOnceToBothSides) {
    Build();
    Frames(3);
    // The wall never moves: level geometry inside a trigger reports nothing.
    EXPECT_TRUE(volumeLog().empty());
    // Steps of 0.05 are smaller than the sphere's radius of 0.3, so the walker overlaps the volume
    // for many frames in a row, and the single enter below shows that staying inside is not
    // reported again.
    for (float x = -5; x <= 5; x += 0.05f) {
        walker().transform.localPosition.x = x;
        Frames(1);
    }
    Frames(3);
    EXPECT_EQ(volumeLog(), (Events{"enter walker", "exit walker"}));
    EXPECT_EQ(walkerLog(), (Events{"enter volume", "exit volume"}));
}

TEST_F(TriggerTest, DisablingOrDestroyingEndsTheContact) {
    Build();
    // At -3 the sphere reaches x = -2.7, still short of the volume, so the enter comes from the
    // second walk.
    WalkTo(-3);
    WalkTo(0);
    ASSERT_EQ(volumeLog(), (Events{"enter walker"}));
    // The pair counts as one contact, although both sides are told about it.
    EXPECT_EQ(scene().System<PhysicsWorld>().triggerContactCount(), 1u);

    // Disabling the walker's collider: exit at once, and nothing more while it stays inside.
    walker().GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_EQ(volumeLog(), (Events{"enter walker", "exit walker"}));
    Frames(5);
    EXPECT_EQ(volumeLog().size(), 2u);
    // Enabled again inside the volume: a fresh enter.
    walker().GetComponent<SphereCollider>()->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(volumeLog(), (Events{"enter walker", "exit walker", "enter walker"}));

    // Deactivating the trigger's object ends it too, for both sides.
    scene().Find("volume")->SetActive(false);
    // Checked without running a frame, so the exit has to arrive within SetActive itself.
    EXPECT_EQ(walkerLog(), (Events{"enter volume", "exit volume", "enter volume", "exit volume"}));
    scene().FindIncludingInactive("volume")->SetActive(true);
    Frames(2);
    EXPECT_EQ(walkerLog().back(), "enter volume");

    // Destroying the walker: the volume hears the exit once.
    volumeLog().clear();
    // The log was cleared first, so the one entry expected below can come only from the
    // destruction.
    scene().Destroy(walker());
    Frames(3);
    EXPECT_EQ(volumeLog(), (Events{"exit walker"}));
    EXPECT_EQ(scene().System<PhysicsWorld>().triggerContactCount(), 0u);
}

TEST_F(TriggerTest, AHookThatDisablesItsColliderGetsOneExit) {
    // A pickup that switches itself off when touched, as collectables do.
    struct Pickup : public Component {
        OCELS_COMPONENT(Pickup)
    public:
        int enters = 0, exits = 0;
        void OnTriggerEnter(Collider&) override {
            ++enters;
            // Ends the contact while its enter is still being delivered; the walker must
            // nevertheless log an enter followed by an exit.
            GetComponent<Collider>()->SetEnabled(false);
        }
        void OnTriggerExit(Collider&) override { ++exits; }
    };
    Build();
    auto& pickup = scene().Find("volume")->AddComponent<Pickup>();
    WalkTo(-3);
    WalkTo(0);
    // The walker still stands inside, so a contact that came back would raise the counters past 1.
    Frames(5);
    EXPECT_EQ(pickup.enters, 1);
    EXPECT_EQ(pickup.exits, 1);
    EXPECT_EQ(walkerLog(), (Events{"enter volume", "exit volume"}));
}

TEST_F(TriggerTest, ChildCollidersReportToTheirBodyToo) {
    LoadScene([](Scene& s) {
        GameObject& volume = MakeBox(s, "volume", {0, 0, 0}, {2, 2, 2});
        volume.GetComponent<BoxCollider>()->SetTrigger(true);
        GameObject& body = s.CreateObject("body");
        body.transform.localPosition = {-5, 0, 0};
        body.AddComponent<Rigidbody>().SetKinematic(true);
        body.AddComponent<TriggerLog>();
        // The hand is the child that carries the collider; the body has none, so the body's enter
        // must be passed up from the hand.
        GameObject& hand = s.CreateObject("hand", &body.transform);
        hand.AddComponent<SphereCollider>(0.2f);
        hand.AddComponent<TriggerLog>();
    });
    GameObject& body = *scene().Find("body");
    body.GetComponent<Rigidbody>()->MovePosition({0, 0, 0});
    Frames(3);
    EXPECT_EQ(body.GetComponent<TriggerLog>()->events, (Events{"enter volume"}));
    EXPECT_EQ(scene().Find("hand")->GetComponent<TriggerLog>()->events, (Events{"enter volume"}));
}

}  // namespace
}  // namespace ocels::test
