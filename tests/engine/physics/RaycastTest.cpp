#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineFixture.h"

namespace ocels::test {
namespace {

class RaycastTest : public EngineTest {};

TEST_F(RaycastTest, FirstColliderAlongTheRayWins) {
    LoadScene([](Scene& s) {
        MakeBox(s, "far", {0, 1, 10}, {2, 2, 1});
        MakeBox(s, "near", {0, 1, 5}, {2, 2, 1});
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 18, LayerMask::Everything(), hit));
    EXPECT_EQ(hit.gameObject->name, "near");
    EXPECT_EQ(hit.collider, hit.gameObject->GetComponent<Collider>());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // Out of reach, and pointing away.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 4.4f, LayerMask::Everything(), hit));
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, -1}, 18, LayerMask::Everything(), hit));
    // An unnormalised direction means the same ray.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 7}, 18, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(RaycastTest, LayerMaskDecidesWhatBlocksTheSightLine) {
    LoadScene([](Scene& s) {
        MakeBox(s, "wall", {0, 1.5f, 6}, {4, 3, 0.2f}, Layers::Default);
        GameObject& player = s.CreateObject("Player");
        player.layer = Layers::NameToLayer("LocalPlayer");
        player.transform.localPosition = {0, 1, 10};
        player.AddComponent<CapsuleCollider>(0.35f, 1.8f);
        MakeBox(s, "monster", {0, 1, 2}, {1, 2, 1}, Layers::Enemy);
    });
    struct Case {
        LayerMask mask;
        const char* expected;  // nullptr: nothing hit
    };
    const Case cases[] = {
        {LayerMask::GetMask("Default", "LocalPlayer"), "wall"},
        {LayerMask::GetMask("LocalPlayer"), "Player"},
        {LayerMask::GetMask("Enemy", "LocalPlayer"), "monster"},
        {LayerMask::GetMask("Water"), nullptr},
        {LayerMask::Nothing(), nullptr},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        bool got = Physics::Raycast({0, 1.4f, 0}, {0, 0, 1}, 18, c.mask, hit);
        if (!c.expected) {
            EXPECT_FALSE(got) << "mask " << c.mask.value;
        } else {
            ASSERT_TRUE(got) << "mask " << c.mask.value;
            EXPECT_EQ(hit.gameObject->name, c.expected) << "mask " << c.mask.value;
        }
    }
    // Beyond 18 m the player is not seen even with a clear line.
    scene().Find("Player")->transform.localPosition = {0, 1, 19};
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast({0, 1.4f, 0}, {0, 0, 1}, 18, LayerMask::GetMask("LocalPlayer")));
}

TEST_F(RaycastTest, DisabledInactiveAndDestroyedCollidersAreNotHit) {
    LoadScene([](Scene& s) {
        MakeBox(s, "back", {0, 0, 10}, {2, 2, 1});
        MakeBox(s, "front", {0, 0, 5}, {2, 2, 1});
    });
    auto first = [] {
        RaycastHit hit;
        return Physics::Raycast({0, 0, 0}, {0, 0, 1}, 18, LayerMask::Everything(), hit) ? hit.gameObject->name
                                                                                        : std::string("none");
    };
    GameObject& front = *scene().Find("front");
    auto* box = front.GetComponent<BoxCollider>();
    EXPECT_EQ(first(), "front");
    box->SetEnabled(false);
    EXPECT_FALSE(box->live());
    EXPECT_EQ(first(), "back");
    box->SetEnabled(true);
    EXPECT_EQ(first(), "front");
    front.SetActive(false);
    EXPECT_EQ(first(), "back");
    front.SetActive(true);
    EXPECT_EQ(first(), "front");
    scene().Destroy(front);
    Frames(1);
    EXPECT_EQ(first(), "back");
    EXPECT_EQ(scene().System<PhysicsWorld>().colliderCount(), 1u);
}

TEST_F(RaycastTest, TriggersAreSkippedUnlessAskedFor) {
    LoadScene([](Scene& s) {
        MakeBox(s, "wall", {0, 0, 10}, {2, 2, 1});
        MakeBox(s, "volume", {0, 0, 5}, {2, 2, 2}).GetComponent<BoxCollider>()->SetTrigger(true);
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 18, LayerMask::Everything(), hit));
    EXPECT_EQ(hit.gameObject->name, "wall");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 18, LayerMask::Everything(), hit,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject->name, "volume");
}

TEST_F(RaycastTest, ARayStartingInsideAColliderDoesNotHitIt) {
    LoadScene([](Scene& s) {
        MakeBox(s, "room", {0, 0, 0}, {2, 2, 2});
        MakeBox(s, "wall", {0, 0, 6}, {2, 2, 1});
        GameObject& ball = s.CreateObject("ball");
        ball.transform.localPosition = {0, 0, -5};
        ball.AddComponent<SphereCollider>(1.0f);
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 18, LayerMask::Everything(), hit));
    EXPECT_EQ(hit.gameObject->name, "wall");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 18, LayerMask::Everything(), hit));
    EXPECT_EQ(hit.gameObject->name, "ball");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-3f);
}

TEST_F(RaycastTest, CollidersFollowTheirTransformWithRotationAndScale) {
    LoadScene([](Scene& s) {
        GameObject& root = s.CreateObject("root");
        root.transform.localPosition = {0, 0, 4};
        GameObject& child = s.CreateObject("panel", &root.transform);
        child.transform.localScale = {1, 1, 2};  // a 1 m box becomes 2 m deep
        child.AddComponent<BoxCollider>(glm::vec3(1, 1, 1), glm::vec3(0, 0, 0.5f));
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 18, LayerMask::Everything(), hit));
    // Centre offset 0.5 scaled by 2: the box spans z 4..6.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, -1}, 18, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.point.z, 6.0f, 1e-3f);

    // Moving the parent moves the collider; queries see it once the frame has run.
    GameObject& root = *scene().Find("root");
    root.transform.localPosition = {0, 0, 8};
    Frames(1);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 18, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);

    // Turned a quarter about y, the 2 m depth now lies along x; SyncTransforms shows it at once.
    root.transform.SetEulerAngles({0, 90, 0});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({-5, 0, 8}, {1, 0, 0}, 18, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.point.x, 0.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({5, 0, 8}, {-1, 0, 0}, 18, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.point.x, 2.0f, 1e-3f);
}

// A door moved during Update is where it now is for a sight test later in the same frame.
TEST_F(RaycastTest, MovesDuringTheFrameAreSeenByLaterQueries) {
    struct Slider : public Component {
        OCELS_COMPONENT(Slider)
    public:
        void Update() override { transform().localPosition.x += 1.0f; }
    };
    struct Looker : public Component {
        OCELS_COMPONENT(Looker)
    public:
        std::vector<float> seenAt;
        void LateUpdate() override {
            RaycastHit hit;
            if (Physics::Raycast({-10, 0, 0}, {1, 0, 0}, 30, LayerMask::Everything(), hit)) seenAt.push_back(hit.point.x);
        }
    };
    LoadScene([](Scene& s) {
        MakeBox(s, "door", {0, 0, 0}, {1, 2, 2}).AddComponent<Slider>();
        s.CreateObject("eye").AddComponent<Looker>();
    });
    Frames(3);
    auto& seen = scene().Find("eye")->GetComponent<Looker>()->seenAt;
    ASSERT_EQ(seen.size(), 3u);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], static_cast<float>(i) + 0.5f, 1e-3f);
}

TEST_F(RaycastTest, ShapeChangesApplyAtOnce) {
    LoadScene([](Scene& s) { MakeBox(s, "box", {0, 0, 5}, {1, 1, 1}); });
    auto* box = scene().Find("box")->GetComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 18, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    box->SetSize({1, 1, 3});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 18, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    box->SetCenter({0, 0, 1});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 18, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(RaycastTest, MeshCollidersBlockFromBothSides) {
    LoadScene([](Scene& s) {
        GameObject& floor = s.CreateObject("floor");
        floor.transform.localPosition = {0, 2, 0};
        floor.AddComponent<MeshCollider>(std::vector<glm::vec3>{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                         std::vector<uint32_t>{0, 2, 1, 0, 3, 2});
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, {0, -1, 0}, 18, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({1, 0, 1}, {0, 1, 0}, 18, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({6, 10, 0}, {0, -1, 0}, 18, LayerMask::Everything(), hit));
}

TEST_F(RaycastTest, RaycastAllListsEachColliderOnceNearestFirst) {
    LoadScene([](Scene& s) {
        MakeBox(s, "c", {0, 0, 9}, {1, 1, 1});
        MakeBox(s, "a", {0, 0, 3}, {1, 1, 1});
        MakeBox(s, "b", {0, 0, 6}, {1, 1, 1});
        MakeBox(s, "off", {3, 0, 6}, {1, 1, 1});
    });
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 18, LayerMask::Everything());
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name, "a");
    EXPECT_EQ(hits[1].gameObject->name, "b");
    EXPECT_EQ(hits[2].gameObject->name, "c");
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-3f);
}

TEST_F(RaycastTest, QueriesWithoutAnEngineSceneFindNothing) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, LayerMask::Everything(), hit));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());
}

TEST_F(RaycastTest, DegenerateRaysFindNothing) {
    LoadScene([](Scene& s) { MakeBox(s, "box", {0, 0, 5}, {1, 1, 1}); });
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 10, LayerMask::Everything(), hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 0, LayerMask::Everything(), hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -3, LayerMask::Everything(), hit));
    // An endless ray still finds the box.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, std::numeric_limits<float>::infinity(),
                                 LayerMask::Everything(), hit));
}

}  // namespace
}  // namespace ocels::test

namespace ocels::test {
namespace {

// The first-hit ray walks a tree over level geometry and tests boxes and spheres in
// closed form; here it is checked against plain brute force over every collider.
float ExactHit(GameObject& o, const glm::vec3& origin, const glm::vec3& dir) {
    const float none = std::numeric_limits<float>::infinity();
    glm::vec3 pos = o.transform.position();
    if (auto* s = o.GetComponent<SphereCollider>()) {
        glm::vec3 m = origin - pos;
        float b = glm::dot(m, dir), c = glm::dot(m, m) - s->radius() * s->radius();
        if (c <= 0 || b > 0 || b * b - c < 0) return none;
        return -b - std::sqrt(b * b - c);
    }
    auto* box = o.GetComponent<BoxCollider>();
    glm::quat inv = glm::inverse(o.transform.rotation());
    glm::vec3 lo = inv * (origin - pos), ld = inv * dir, half = box->size() * 0.5f;
    float enter = -none, exit = none;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(ld[i]) < 1e-9f) {
            if (std::abs(lo[i]) > half[i]) return none;
            continue;
        }
        float t1 = (-half[i] - lo[i]) / ld[i], t2 = (half[i] - lo[i]) / ld[i];
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
    }
    return enter <= exit && enter > 0 ? enter : none;
}

TEST_F(RaycastTest, FirstHitMatchesBruteForceOnAClutteredScene) {
    uint32_t seed = 12345;
    auto rnd = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    LoadScene([&](Scene& s) {
        for (int i = 0; i < 150; ++i) {
            GameObject& o = MakeBox(s, "box" + std::to_string(i), {rnd(-20, 20), rnd(0, 6), rnd(-20, 20)},
                                    {rnd(0.2f, 4), rnd(0.2f, 3), rnd(0.2f, 4)});
            o.transform.localRotation = glm::quat(glm::vec3(rnd(-1, 1), rnd(-3, 3), rnd(-1, 1)));
        }
        for (int i = 0; i < 20; ++i) {
            GameObject& o = s.CreateObject("ball" + std::to_string(i));
            o.transform.localPosition = {rnd(-20, 20), rnd(0, 6), rnd(-20, 20)};
            o.AddComponent<SphereCollider>(rnd(0.2f, 1.5f));
        }
    });
    // Some bodies on the move, so the moving list takes part beside the tree.
    for (int i = 0; i < 10; ++i) scene().Find("box" + std::to_string(i))->transform.localPosition.y += 1.0f;
    scene().Find("ball0")->transform.localPosition.x += 1.0f;
    Frames(2);

    int hits = 0;
    for (int k = 0; k < 2000; ++k) {
        glm::vec3 o(rnd(-22, 22), rnd(-1, 7), rnd(-22, 22));
        glm::vec3 d = glm::normalize(glm::vec3(rnd(-1, 1), rnd(-0.5f, 0.5f), rnd(-1, 1)));
        float best = std::numeric_limits<float>::infinity();
        GameObject* expected = nullptr;
        for (auto& obj : scene().objects()) {
            float t = ExactHit(*obj, o, d);
            if (t < best) {
                best = t;
                expected = obj.get();
            }
        }
        if (best > 30) expected = nullptr;
        RaycastHit hit;
        bool got = Physics::Raycast(o, d, 30, LayerMask::Everything(), hit);
        ASSERT_EQ(got, expected != nullptr) << "ray " << k;
        if (!got) continue;
        ++hits;
        EXPECT_NEAR(hit.distance, best, 1e-3f) << "ray " << k;
        EXPECT_LT(glm::dot(hit.normal, d), 0.0f) << "the normal faces the caster";
        // Ties at shared surfaces may pick either collider; the distance is what counts.
        if (std::abs(ExactHit(*hit.gameObject, o, d) - best) > 1e-3f) ADD_FAILURE() << "ray " << k;
    }
    EXPECT_GT(hits, 500);
}

}  // namespace
}  // namespace ocels::test
