#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineFixture.h"

namespace ocels::test {
namespace {

class RigidbodyTest : public EngineTest {};

TEST_F(RigidbodyTest, KinematicBodyMovesAtTheNextFixedStepAndQueriesFollow) {
    LoadScene([](Scene& s) {
        GameObject& door = MakeBox(s, "door", {0, 1, 5}, {1, 2, 0.1f});
        door.AddComponent<Rigidbody>().SetKinematic(true);
    });
    GameObject& door = *scene().Find("door");
    auto* rb = door.GetComponent<Rigidbody>();
    EXPECT_EQ(rb->shapeCollider(), door.GetComponent<Collider>());
    rb->MovePosition({3, 1, 5});
    EXPECT_EQ(door.transform.position(), glm::vec3(0, 1, 5));  // not before the step
    Frames(2);
    EXPECT_EQ(door.transform.position(), glm::vec3(3, 1, 5));
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 10, LayerMask::Everything()));
    EXPECT_TRUE(Physics::Raycast({3, 1, 0}, {0, 0, 1}, 10, LayerMask::Everything()));
    // Gravity does nothing to a kinematic body.
    Frames(30);
    EXPECT_EQ(door.transform.position(), glm::vec3(3, 1, 5));
    // Turned by MoveRotation, the thin door now blocks along x.
    rb->MoveRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Frames(2);
    EXPECT_TRUE(Physics::Raycast({0, 1, 5}, {1, 0, 0}, 10, LayerMask::Everything()));
    // SetPosition teleports at once.
    rb->SetPosition({-3, 1, 5});
    EXPECT_TRUE(Physics::Raycast({-3, 1, 0}, {0, 0, 1}, 10, LayerMask::Everything()));
}

TEST_F(RigidbodyTest, DynamicBodyFallsAndRestsOnTheFloor) {
    LoadScene([](Scene& s) {
        MakeBox(s, "floor", {0, -0.5f, 0}, {20, 1, 20});
        GameObject& crate = MakeBox(s, "crate", {0, 3, 0}, {0.5f, 0.5f, 0.5f});
        crate.AddComponent<Rigidbody>().SetMass(2);
    });
    GameObject& crate = *scene().Find("crate");
    Seconds(0.3f);
    float y = crate.transform.position().y;
    EXPECT_LT(y, 3.0f);
    EXPECT_LT(crate.GetComponent<Rigidbody>()->velocity().y, -1.0f);
    Seconds(3);
    EXPECT_NEAR(crate.transform.position().y, 0.25f, 0.03f);
    // The body's collider moved with it.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, LayerMask::Everything(), hit));
    EXPECT_EQ(hit.gameObject->name, "crate");
}

TEST_F(RigidbodyTest, ForcesPushDynamicBodiesOnly) {
    LoadScene([](Scene& s) {
        GameObject& meat = s.CreateObject("meat");
        meat.AddComponent<SphereCollider>(0.1f);
        auto& rb = meat.AddComponent<Rigidbody>();
        rb.SetMass(1.5f);
        rb.SetUseGravity(false);
        GameObject& k = s.CreateObject("kinematic");
        k.transform.localPosition = {0, 0, 10};
        k.AddComponent<SphereCollider>(0.1f);
        k.AddComponent<Rigidbody>().SetKinematic(true);
    });
    auto* meat = scene().Find("meat")->GetComponent<Rigidbody>();
    meat->AddForce({0, 0, 3}, ForceMode::Impulse);
    Frames(1);
    EXPECT_NEAR(meat->velocity().z, 2.0f, 1e-3f);  // 3 / 1.5
    meat->AddForce({0, 0, 1}, ForceMode::VelocityChange);
    Seconds(1);
    EXPECT_NEAR(meat->velocity().z, 3.0f, 1e-3f);
    EXPECT_GT(scene().Find("meat")->transform.position().z, 2.5f);
    EXPECT_NEAR(scene().Find("meat")->transform.position().y, 0.0f, 1e-4f);  // no gravity

    auto* k = scene().Find("kinematic")->GetComponent<Rigidbody>();
    k->AddForce({0, 0, 100}, ForceMode::Impulse);
    Frames(10);
    EXPECT_EQ(scene().Find("kinematic")->transform.position(), glm::vec3(0, 0, 10));
}

TEST_F(RigidbodyTest, SwitchingKinematicAndDisablingTheBody) {
    LoadScene([](Scene& s) {
        GameObject& ball = s.CreateObject("ball");
        ball.transform.localPosition = {0, 5, 0};
        ball.AddComponent<SphereCollider>(0.2f);
        ball.AddComponent<Rigidbody>().SetKinematic(true);
    });
    GameObject& ball = *scene().Find("ball");
    auto* rb = ball.GetComponent<Rigidbody>();
    Seconds(0.5f);
    EXPECT_EQ(ball.transform.position().y, 5.0f);
    rb->SetKinematic(false);
    Seconds(0.5f);
    float fallen = ball.transform.position().y;
    EXPECT_LT(fallen, 4.0f);
    // A disabled body stops simulating; its collider stays where it is.
    rb->SetEnabled(false);
    Seconds(0.5f);
    EXPECT_EQ(ball.transform.position().y, fallen);
    EXPECT_TRUE(Physics::CheckSphere({0, fallen, 0}, 0.1f));
    // Teleporting a dynamic body through its transform keeps it simulated from there.
    rb->SetEnabled(true);
    ball.transform.localPosition = {0, 20, 0};
    Frames(3);
    EXPECT_GT(ball.transform.position().y, 19.0f);
    EXPECT_LT(ball.transform.position().y, 20.0f);
}

TEST(LayersTest, NamesMasksAndTheCollisionMatrix) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("Interactable"), Layers::Interactable);
    EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(Layers::LayerToName(Layers::LocalPlayer), "LocalPlayer");
    EXPECT_EQ(Layers::LayerToName(40), "");
    LayerMask m = LayerMask::GetMask("Interactable", "LocalPlayer", "NoSuchLayer");
    EXPECT_EQ(m.value, (1u << Layers::Interactable) | (1u << Layers::LocalPlayer));
    EXPECT_TRUE(m.Contains(Layers::LocalPlayer));
    EXPECT_FALSE(m.Contains(Layers::Default));
    EXPECT_FALSE(LayerMask::DefaultRaycastLayers().Contains(Layers::IgnoreRaycast));
    EXPECT_TRUE(Layers::SetLayerName(20, "Portal"));
    EXPECT_EQ(Layers::NameToLayer("Portal"), 20);
    Layers::IgnoreLayerCollision(Layers::Enemy, Layers::Weapon);
    EXPECT_TRUE(Layers::GetIgnoreLayerCollision(Layers::Weapon, Layers::Enemy));
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("Portal"), -1);
    EXPECT_TRUE(Layers::Collide(Layers::Weapon, Layers::Enemy));
}

}  // namespace
}  // namespace ocels::test
