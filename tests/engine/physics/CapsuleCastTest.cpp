// Capsule sweeps: what the walking character relies on.
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCast.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "tests/support/BoxScene.h"
#include "tests/support/EngineFixture.h"

namespace ocels {
namespace {

class CapsuleCastTest : public test::EngineTest {
protected:
    void SetUp() override {
        LoadScene([](Scene& s) {
            test::AddFloor(s);
            test::AddBox(s, "Wall", {0.0f, 1.5f, 3.0f}, {10.0f, 3.0f, 1.0f});  // near face at z = 2.5
        });
        world = &scene().System<PhysicsWorld>();
    }
    // An upright capsule of radius 0.3 and height 1.8 with its bottom at `feet`.
    bool Cast(const glm::vec3& feet, const glm::vec3& dir, float distance, RaycastHit& hit,
              const Collider* ignore = nullptr) {
        return CapsuleCast(*world, feet + glm::vec3(0, 0.3f, 0), feet + glm::vec3(0, 1.5f, 0), 0.3f, dir, distance,
                           LayerMask::Everything(), hit, ignore);
    }
    PhysicsWorld* world = nullptr;
};

TEST_F(CapsuleCastTest, StopsAtTheFirstSurfaceWithItsNormal) {
    RaycastHit hit;
    ASSERT_TRUE(Cast({0, 1.0f, 0}, {0, -1, 0}, 5.0f, hit));
    EXPECT_EQ(hit.gameObject->name, "Floor");
    EXPECT_NEAR(hit.distance, 1.0f, 0.01f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 0.01f);

    ASSERT_TRUE(Cast({0, 0.5f, 0}, {0, 0, 1}, 5.0f, hit));
    EXPECT_EQ(hit.gameObject->name, "Wall");
    EXPECT_NEAR(hit.distance, 2.2f, 0.01f);  // the capsule's side reaches the face at z = 2.5
    EXPECT_NEAR(hit.normal.z, -1.0f, 0.01f);
    EXPECT_NEAR(hit.point.z, 2.5f, 0.01f);

    EXPECT_FALSE(Cast({0, 0.5f, 0}, {0, 0, 1}, 2.1f, hit)) << "short of the wall";
    EXPECT_FALSE(Cast({0, 0.5f, 0}, {0, 0, -1}, 5.0f, hit)) << "nothing behind";
}

TEST_F(CapsuleCastTest, LeavesOutTheCastersOwnColliderAndMovesOutOfContacts) {
    GameObject& self = scene().CreateObject("Self");
    auto& own = self.AddComponent<CapsuleCollider>(0.3f, 1.8f, glm::vec3(0, 0.9f, 0));
    self.transform.SetPosition({0, 0.5f, 0});
    RaycastHit hit;
    ASSERT_TRUE(Cast({0, 0.5f, 0}, {0, 0, 1}, 5.0f, hit, &own));
    EXPECT_EQ(hit.gameObject->name, "Wall");

    // Resting against the wall: moving away or along is free, moving into it is not.
    glm::vec3 touching{0, 0.5f, 2.2f};
    EXPECT_FALSE(Cast(touching, {0, 0, -1}, 1.0f, hit, &own));
    EXPECT_FALSE(Cast(touching, {1, 0, 0}, 1.0f, hit, &own));
    ASSERT_TRUE(Cast(touching, {0, 0, 1}, 1.0f, hit, &own));
    EXPECT_NEAR(hit.distance, 0.0f, 0.01f);
}

TEST_F(CapsuleCastTest, HitsTriangleMeshesWhereverTheyStand) {
    // A quad deck 2 m up, moved off the origin: the point comes back in world space.
    GameObject& deck = scene().CreateObject("Deck");
    deck.transform.SetPosition({10.0f, 2.0f, 0.0f});
    deck.AddComponent<MeshCollider>(std::vector<glm::vec3>{{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}},
                                    std::vector<uint32_t>{0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(Cast({10.5f, 4.0f, 0.5f}, {0, -1, 0}, 5.0f, hit));
    EXPECT_EQ(hit.gameObject->name, "Deck");
    EXPECT_NEAR(hit.distance, 2.0f, 0.01f);
    EXPECT_NEAR(hit.point.y, 2.0f, 0.02f);
    EXPECT_NEAR(hit.point.x, 10.5f, 0.05f);
}

}  // namespace
}  // namespace ocels
