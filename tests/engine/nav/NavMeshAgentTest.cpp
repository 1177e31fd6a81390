#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/engine/nav/NavTestScene.h"
#include "tests/support/EngineFixture.h"

#include <cmath>

namespace ocels::test {
namespace {

class NavMeshAgentTest : public EngineTest {
protected:
    NavMeshAgent& Agent(const glm::vec3& at = {-10, 0, 0}) {
        LoadScene([at](Scene& s) {
            s.System<NavMesh>().Build(TwoFloorLevel());
            GameObject& m = s.CreateObject("Enemy_Rizuzi");
            m.transform.localPosition = at;
            m.AddComponent<NavMeshAgent>();
        });
        return *scene().Find("Enemy_Rizuzi")->GetComponent<NavMeshAgent>();
    }
    glm::vec3 Where() { return scene().Find("Enemy_Rizuzi")->transform.position(); }
};

TEST_F(NavMeshAgentTest, WalksUpTheRampToTheOtherFloor) {
    NavMeshAgent& agent = Agent();
    agent.stoppingDistance = 0.5f;
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);

    ASSERT_TRUE(agent.SetDestination({10, 3, 5}));
    // Until the agents' update has run the path is pending and the distance unknown.
    EXPECT_TRUE(agent.pathPending());
    EXPECT_TRUE(std::isinf(agent.remainingDistance()));
    Frames(1);
    EXPECT_FALSE(agent.pathPending());
    ASSERT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    float start = agent.remainingDistance();
    EXPECT_GT(start, 30.0f);

    // The distance left shrinks as it walks, never faster than its speed allows.
    float last = start, minY = 10, maxY = -10;
    int frames = 0;
    bool arrived = false;
    for (; frames < 60 * 30 && !arrived; ++frames) {
        Frames(1);
        float now = agent.remainingDistance();
        EXPECT_LE(now, last + 1e-3f);
        EXPECT_LE(last - now, agent.speed * kDt * 1.05f + 1e-3f);
        last = now;
        minY = std::min(minY, Where().y);
        maxY = std::max(maxY, Where().y);
        arrived = now <= agent.stoppingDistance + 0.01f && glm::length(agent.velocity()) < 1e-3f;
    }
    ASSERT_TRUE(arrived) << "left " << last;
    EXPECT_NEAR(Where().y, 3.0f, 0.1f);
    EXPECT_NEAR(glm::distance(Where(), glm::vec3(10, 3, 5)), 0.5f, 0.05f);
    EXPECT_GE(minY, -0.1f);
    // About path length over speed, plus speeding up and braking.
    EXPECT_NEAR(frames * kDt, start / agent.speed, 1.5f);
    // The path stays after arrival.
    EXPECT_TRUE(agent.hasPath());
    Frames(30);
    EXPECT_NEAR(glm::distance(Where(), glm::vec3(10, 3, 5)), 0.5f, 0.05f);
}

TEST_F(NavMeshAgentTest, TurnsAlongItsWayAndMovesAtItsSpeed) {
    NavMeshAgent& agent = Agent({-10, 0, -2});
    agent.SetDestination({0, 0, -2});  // due +x
    Seconds(1.5f);
    glm::vec3 fwd = scene().Find("Enemy_Rizuzi")->transform.forward();
    EXPECT_NEAR(fwd.x, 1.0f, 1e-3f);
    EXPECT_NEAR(glm::length(agent.velocity()), agent.speed, 1e-2f);
    EXPECT_NEAR(agent.velocity().x, agent.speed, 1e-2f);
    // Speed 0 holds it where it is at once; the path stays.
    agent.speed = 0;
    glm::vec3 here = Where();
    Frames(10);
    EXPECT_EQ(Where(), here);
    EXPECT_TRUE(agent.hasPath());
}

TEST_F(NavMeshAgentTest, StopWarpResetAndDisable) {
    NavMeshAgent& agent = Agent();
    agent.SetDestination({10, 0, 0});
    Seconds(1);
    // A stopped agent brakes to a halt and keeps its path.
    agent.Stop();
    Seconds(1);
    glm::vec3 here = Where();
    Seconds(1);
    EXPECT_EQ(Where(), here);
    EXPECT_TRUE(agent.hasPath());
    agent.Resume();
    Seconds(0.5f);
    EXPECT_GT(Where().x, here.x);

    // Warp: at once, onto the mesh, no path.
    EXPECT_TRUE(agent.Warp({12, 3.5f, 2}));
    EXPECT_NEAR(Where().y, 3.0f, 0.1f);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_FALSE(agent.Warp({100, 0, 100}));

    // Disabled, it does not move, and it forgets its path.
    agent.Warp({-10, 0, 0});
    agent.SetDestination({0, 0, 0});
    Frames(1);
    agent.SetEnabled(false);
    here = Where();
    Seconds(1);
    EXPECT_EQ(Where(), here);
    agent.SetEnabled(true);
    Seconds(1);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(Where().x, here.x);

    // A new destination after ResetPath works as ever.
    agent.SetDestination({-5, 0, 0});
    agent.ResetPath();
    EXPECT_FALSE(agent.pathPending());
    Seconds(0.5f);
    EXPECT_EQ(Where().x, here.x);
}

TEST_F(NavMeshAgentTest, MovingTheTransformByHandTeleportsAndRepaths) {
    NavMeshAgent& agent = Agent();
    agent.SetDestination({0, 0, 0});
    Frames(2);
    scene().Find("Enemy_Rizuzi")->transform.SetPosition({-5, 0.3f, 3});
    Frames(1);
    EXPECT_NEAR(Where().y, 0.0f, 0.1f);  // snapped onto the mesh
    EXPECT_NEAR(agent.remainingDistance(), glm::distance(glm::vec3(-5, 0, 3), glm::vec3(0, 0, 0)), 0.2f);
}

TEST_F(NavMeshAgentTest, UnreachableDestinationGivesAPartialPath) {
    NavMeshAgent& agent = Agent({0, 0, 0});
    agent.SetDestination({-10, 3, 7});  // the pillar's top
    Seconds(10);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(agent.remainingDistance(), 0.01f);
    EXPECT_NEAR(Where().y, 0.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, AgentsMadeBeforeTheMeshJoinItWhenBuilt) {
    LoadScene([](Scene& s) {
        GameObject& m = s.CreateObject("Enemy_Rizuzi");
        m.transform.localPosition = {-10, 1, 0};
        m.AddComponent<NavMeshAgent>();
    });
    auto* agent = scene().Find("Enemy_Rizuzi")->GetComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    Frames(2);
    EXPECT_EQ(Where(), glm::vec3(-10, 1, 0));
    scene().System<NavMesh>().Build(TwoFloorLevel());
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(Where().y, 0.0f, 0.1f);
    Seconds(5);
    EXPECT_NEAR(Where().x, 0.0f, 0.05f);  // the destination asked before still holds
}

}  // namespace
}  // namespace ocels::test
