#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineFixture.h"

namespace ocels::test {
namespace {

class SphereCastTest : public EngineTest {};

// The tap reach: 1.7 m of sweep with a 0.1 m sphere touches surfaces up to 1.8 m away.
TEST_F(SphereCastTest, TapReachEndsAtSweepPlusRadius) {
    struct Case {
        float surface;  // distance of the prop's near face from the camera
        bool hit;
    };
    for (Case c : {Case{0.5f, true}, Case{1.75f, true}, Case{1.79f, true}, Case{1.81f, false}, Case{1.9f, false}}) {
        LoadScene([&](Scene& s) {
            MakeBox(s, "prop", {0, 1.5f, c.surface + 0.15f}, {0.3f, 0.3f, 0.3f}, Layers::Interactable);
        });
        RaycastHit hit;
        bool got = Physics::SphereCast({0, 1.5f, 0}, 0.1f, {0, 0, 1}, 1.7f, LayerMask::GetMask("Interactable"), hit);
        EXPECT_EQ(got, c.hit) << "surface at " << c.surface;
        if (got) {
            EXPECT_EQ(hit.gameObject->name, "prop");
            EXPECT_NEAR(hit.distance, c.surface - 0.1f, 2e-3f) << "surface at " << c.surface;
            EXPECT_NEAR(hit.point.z, c.surface, 2e-3f);
        }
    }
}

TEST_F(SphereCastTest, BlockerInFrontHidesTheProp) {
    LoadScene([](Scene& s) {
        MakeBox(s, "prop", {0, 1.5f, 1.3f}, {0.3f, 0.3f, 0.3f}, Layers::Interactable);
        GameObject& blocker = MakeBox(s, "glass", {0, 1.5f, 0.8f}, {1, 1, 0.05f}, Layers::Interactable);
        blocker.SetTag("InteractableBlocker");
        // Walls are not on the interactable layer: the tap ray passes them.
        MakeBox(s, "wall", {0, 1.5f, 0.4f}, {1, 1, 0.05f}, Layers::Default);
    });
    LayerMask interactable = LayerMask::GetMask("Interactable");
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 1.5f, 0}, 0.1f, {0, 0, 1}, 1.7f, interactable, hit));
    EXPECT_TRUE(hit.gameObject->CompareTag("InteractableBlocker"));
    // Off to the side of the blocker the prop is reachable.
    scene().Find("glass")->transform.localPosition = {3, 1.5f, 0.8f};
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::SphereCast({0, 1.5f, 0}, 0.1f, {0, 0, 1}, 1.7f, interactable, hit));
    EXPECT_EQ(hit.gameObject->name, "prop");
}

TEST_F(SphereCastTest, CollidersOverlappingTheStartAreNotReported) {
    LoadScene([](Scene& s) {
        MakeBox(s, "around", {0, 0, 0}, {1, 1, 1});
        MakeBox(s, "ahead", {0, 0, 3}, {1, 1, 1});
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.2f, {0, 0, 1}, 5, LayerMask::Everything(), hit));
    EXPECT_EQ(hit.gameObject->name, "ahead");
    EXPECT_NEAR(hit.distance, 2.3f, 2e-3f);
}

TEST_F(SphereCastTest, SphereCastGrazesWhatARayMisses) {
    LoadScene([](Scene& s) { MakeBox(s, "post", {0.55f, 0, 3}, {0.2f, 2, 0.2f}); });
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 5, LayerMask::Everything(), hit));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.4f, {0, 0, 1}, 5, LayerMask::Everything(), hit));
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 5, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.point.x, 0.45f, 2e-2f);
}

TEST_F(SphereCastTest, OverlapSphereFindsTouchingCollidersOnTheMask) {
    LoadScene([](Scene& s) {
        MakeBox(s, "inside", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
        MakeBox(s, "edge", {1.4f, 0, 0}, {1, 1, 1});  // near face at 0.9
        MakeBox(s, "far", {3, 0, 0}, {1, 1, 1});
        MakeBox(s, "enemy", {0, 0.5f, 0}, {0.2f, 0.2f, 0.2f}, Layers::Enemy);
        GameObject& t = s.CreateObject("trigger");
        t.AddComponent<SphereCollider>(0.3f).SetTrigger(true);
    });
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject().name);
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f)), (std::vector<std::string>{"edge", "enemy", "inside"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f, ~LayerMask::GetMask("Enemy"))),
              (std::vector<std::string>{"edge", "inside"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 0.5f, LayerMask::Everything(), QueryTriggerInteraction::Collide)),
              (std::vector<std::string>{"enemy", "inside", "trigger"}));
    EXPECT_FALSE(Physics::CheckSphere({0, 5, 0}, 1.0f));
}

}  // namespace
}  // namespace ocels::test
