#include "engine/physics/CapsuleCollider.h"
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

// Where a swept sphere first touches a box's edge or corner, a capsule and a sphere: the
// grown box has rounded edges, so a sweep past a corner meets it later than its face plane.
TEST_F(SphereCastTest, SweepsMeetEdgesCornersCapsulesAndSpheresWhereTheyAre) {
    struct Case {
        const char* what;
        glm::vec3 origin;
        float radius;
        bool hit;
        float distance;
        glm::vec3 point;
    };
    const Case cases[] = {
        {"face", {0.2f, 0.1f, 0}, 0.5f, true, 2.0f, {0.2f, 0.1f, 2.5f}},
        {"edge", {0.8f, 0, 0}, 0.5f, true, 2.1f, {0.5f, 0, 2.5f}},
        {"corner", {0.8f, 0.8f, 0}, 0.5f, true, 2.2354f, {0.5f, 0.5f, 2.5f}},
        {"past the corner", {0.9f, 0.9f, 0}, 0.5f, false, 0, {}},
        {"capsule", {4, 0.9f, 0}, 0.1f, true, 2.55f, {4, 0.9f, 2.65f}},
        {"capsule's cap", {4, 1.7f, 0}, 0.1f, true, 2.6258f, {4, 1.6444f, 2.7090f}},
        {"sphere", {-4, 0, 0}, 0.1f, true, 2.4f, {-4, 0, 2.5f}},
    };
    LoadScene([](Scene& s) {
        MakeBox(s, "box", {0, 0, 3}, {1, 1, 1});
        GameObject& walker = s.CreateObject("capsule");
        walker.transform.localPosition = {4, 0, 3};
        walker.AddComponent<CapsuleCollider>(0.35f, 1.8f, glm::vec3(0, 0.9f, 0));
        GameObject& ball = s.CreateObject("sphere");
        ball.transform.localPosition = {-4, 0, 3};
        ball.AddComponent<SphereCollider>(0.5f);
    });
    for (const Case& c : cases) {
        RaycastHit hit;
        bool got = Physics::SphereCast(c.origin, c.radius, {0, 0, 1}, 6, LayerMask::Everything(), hit);
        ASSERT_EQ(got, c.hit) << c.what;
        if (!got) continue;
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f) << c.what;
        EXPECT_NEAR(glm::distance(hit.point, c.point), 0.0f, 2e-3f) << c.what;
        EXPECT_LT(hit.normal.z, 0.0f) << c.what << ": the normal faces the sweep";
    }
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
