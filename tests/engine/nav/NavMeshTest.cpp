#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavTestScene.h"
#include "tests/support/EngineFixture.h"

namespace ocels::test {
namespace {

class NavMeshTest : public EngineTest {
protected:
    NavMesh& Built() {
        Scene& s = LoadScene();
        NavMesh& nav = s.System<NavMesh>();
        EXPECT_TRUE(nav.Build(TwoFloorLevel()));
        return nav;
    }
};

TEST_F(NavMeshTest, BuildReportsWhatItMade) {
    NavMesh& nav = Built();
    const auto& r = nav.lastBuild();
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(nav.built());
    EXPECT_EQ(r.triangles, 4 * 12);
    EXPECT_GT(r.polygons, 3);
    EXPECT_GT(r.milliseconds, 0.0);
    EXPECT_EQ(r.gridWidth, 120);  // 30 m at 0.25 m
}

TEST_F(NavMeshTest, BuildWithoutGeometryFailsAndLeavesNoMesh) {
    NavMesh& nav = Built();
    Log::Capture log;
    EXPECT_FALSE(nav.Build(NavMeshSource{}));
    EXPECT_FALSE(nav.built());
    EXPECT_TRUE(log.Contains("no geometry"));
    NavMeshPath path;
    EXPECT_FALSE(nav.CalculatePath({0, 0, 0}, {1, 0, 0}, path));
    NavMeshHit hit;
    EXPECT_FALSE(nav.SamplePosition({0, 0, 0}, 5, hit));
    // A wall alone has nothing to walk on.
    NavMeshSource wall;
    wall.AddBox({0, 5, 0}, {0.2f, 10, 10});
    EXPECT_FALSE(nav.Build(wall));
}

TEST_F(NavMeshTest, PathToTheUpperFloorTakesTheRamp) {
    NavMesh& nav = Built();
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath({-10, 0, 5}, {10, 3, 5}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().y, 0.0f, 0.1f);
    EXPECT_NEAR(path.corners.back().x, 10.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().y, 3.0f, 0.1f);
    // Round by the ramp at the south side, so much longer than the straight 20 m.
    bool viaRamp = false;
    for (auto& c : path.corners) viaRamp |= c.z < -5.0f;
    EXPECT_TRUE(viaRamp);
    EXPECT_GT(path.Length(), 30.0f);

    // The same spot on the ground floor, beneath the upper one, is a straight walk.
    ASSERT_TRUE(nav.CalculatePath({-5, 0, 5}, {10, 0, 5}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(path.Length(), 15.0f, 0.1f);
}

TEST_F(NavMeshTest, UnreachableAndOffMeshPoints) {
    NavMesh& nav = Built();
    NavMeshPath path;
    // The pillar's top is on the mesh but cut off: the path stops as close as it gets.
    ASSERT_TRUE(nav.CalculatePath({0, 0, 0}, {-10, 3, 7}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_NEAR(path.corners.back().y, 0.0f, 0.1f);
    EXPECT_LT(glm::distance(glm::vec2(path.corners.back().x, path.corners.back().z), glm::vec2(-10, 7)), 3.0f);
    // Far from any polygon: no path at all.
    EXPECT_FALSE(nav.CalculatePath({0, 0, 0}, {100, 0, 100}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshTest, SamplePositionProjectsWithinTheRadius) {
    NavMesh& nav = Built();
    NavMeshHit hit;
    ASSERT_TRUE(nav.SamplePosition({-5, 0.5f, 0}, 1.0f, hit));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.05f) << "agents stand on the floor, not a cell above or below";
    EXPECT_NEAR(hit.position.x, -5.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 0.5f, 0.1f);
    // Just above the upper floor it lands there, not on the ground beneath.
    ASSERT_TRUE(nav.SamplePosition({10, 3.3f, 0}, 1.0f, hit));
    EXPECT_NEAR(hit.position.y, 3.0f, 0.05f);
    // Too far above anything for the radius.
    EXPECT_FALSE(nav.SamplePosition({-5, 1.5f, 0}, 1.0f, hit));
    EXPECT_FALSE(hit.hit);
    // Off the edge of the ground: the mesh keeps the agent radius (and a cell) in from it.
    ASSERT_TRUE(nav.SamplePosition({-15, 0, 0}, 2.0f, hit));
    EXPECT_GT(hit.position.x, -14.65f);
    EXPECT_LT(hit.position.x, -14.2f);
}

TEST_F(NavMeshTest, RaycastStopsAtTheMeshEdge) {
    NavMesh& nav = Built();
    NavMeshHit hit;
    EXPECT_FALSE(nav.Raycast({-10, 0, 0}, {0, 0, 0}, hit));
    EXPECT_NEAR(hit.position.x, 0.0f, 1e-3f);
    // Towards the pillar: blocked at its eroded foot.
    ASSERT_TRUE(nav.Raycast({-10, 0, 0}, {-10, 0, 8}, hit));
    EXPECT_NEAR(hit.position.z, 5.1f, 0.3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 0.1f);
}

TEST_F(NavMeshTest, PathsToManyTargetsMatchTheSinglePaths) {
    NavMesh& nav = Built();
    // Up the ramp, beneath the upper floor, the start itself, the cut-off pillar top
    // (partial) and a point far off the mesh (invalid), twice over to reuse the buffers.
    const std::vector<glm::vec3> targets{{10, 3, 5}, {10, 0, 5}, {-10, 0, 5}, {-10, 3, 7}, {100, 0, 100}, {12, 3, -5}};
    std::vector<NavMeshPath> paths;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(nav.CalculatePaths({-10, 0, 5}, targets, paths));
        ASSERT_EQ(paths.size(), targets.size());
        for (size_t i = 0; i < targets.size(); ++i) {
            SCOPED_TRACE(i);
            NavMeshPath single;
            nav.CalculatePath({-10, 0, 5}, targets[i], single);
            EXPECT_EQ(paths[i].status, single.status);
            EXPECT_NEAR(paths[i].Length(), single.Length(), 0.05f);
            ASSERT_EQ(paths[i].corners.size(), single.corners.size());
            if (!single.corners.empty()) {
                EXPECT_LT(glm::distance(paths[i].corners.back(), single.corners.back()), 1e-3f);
            }
        }
    }
    EXPECT_EQ(paths[3].status, NavMeshPathStatus::PathPartial);
    EXPECT_EQ(paths[4].status, NavMeshPathStatus::PathInvalid);
    // From off the mesh nothing is reached.
    EXPECT_FALSE(nav.CalculatePaths({100, 0, 100}, targets, paths));
    for (const NavMeshPath& p : paths) EXPECT_EQ(p.status, NavMeshPathStatus::PathInvalid);
}

}  // namespace
}  // namespace ocels::test
