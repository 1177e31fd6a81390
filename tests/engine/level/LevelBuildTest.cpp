// Building the small test level: geometry, navigation, placed objects and kinds.
#include "engine/core/GameObject.h"
#include "engine/level/LevelBuilder.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelObjectInfo.h"
#include "engine/level/LevelParser.h"
#include "engine/level/LevelScenes.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ocels {
namespace {

// Loads levels from text and checks what the builder makes of them: named and tagged objects,
// doorway markers, colliders, materials and a navigation mesh. Most tests build the shared
// test.level through LoadTestLevel and then look objects up by name or tag, cast rays or ask for
// paths. One test parses its own small level instead, and the last one reads the example out of
// the README. Many expected numbers are positions written in the level file, so moving things
// there means changing them here.
std::string levelPath(const std::string& file) { return std::string(OCELS_SOURCE_DIR) + "/levels/" + file; }

class LevelBuildTest : public test::EngineTest {
protected:
    Scene& LoadTestLevel() {
        // ASSERT_TRUE can only be used in a function returning void, which the lambda is and
        // LoadTestLevel is not. A failed load therefore ends the lambda, and the scene reference
        // is returned all the same.
        return LoadScene([](Scene& s) { ASSERT_TRUE(LevelScenes::Load(levelPath("test.level"), s)); }, "TestLevel");
    }
};

TEST_F(LevelBuildTest, TestLevelParsesWithoutErrors) {
    LevelData d = LevelParser::ParseFile(levelPath("test.level"));
    EXPECT_TRUE(d.ok()) << d.ErrorText();
    EXPECT_EQ(d.name, "TestLevel");
    // The floors value is optional, so it has to be present before the two lines below may look
    // inside it.
    ASSERT_TRUE(d.floors);
    EXPECT_FLOAT_EQ(d.floors->x, 2.5f);
    EXPECT_FLOAT_EQ(d.floors->y, 5.5f);
}

TEST_F(LevelBuildTest, PlacedObjectsCarryNameTagLayerAndPose) {
    Scene& s = LoadTestLevel();
    GameObject* bag = s.Find("bag_hall");
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->tag(), "MoneyBag");
    EXPECT_EQ(bag->layer, Layers::NameToLayer("Interactable"));
    EXPECT_NEAR(bag->transform.position().x, 7.0f, 1e-4f);
    EXPECT_NEAR(bag->transform.position().z, 1.0f, 1e-4f);
    ASSERT_NE(bag->GetComponent<LevelObjectInfo>(), nullptr);
    EXPECT_EQ(bag->GetComponent<LevelObjectInfo>()->kind, "MoneyBag");
    EXPECT_EQ(bag->GetComponent<LevelObjectInfo>()->room, "hall");
    EXPECT_NE(bag->GetComponent<BoxCollider>(), nullptr);

    // A child is placed relative to its parent: the potion sits in the drawer, which is
    // turned to face west.
    GameObject* potion = s.Find("potion_drawer");
    ASSERT_NE(potion, nullptr);
    // Transforms are compared by address, so the potion must hang under this very drawer. The
    // height checked next is the world height, with the drawer's own position already included.
    EXPECT_EQ(potion->transform.parent(), &s.Find("store_drawer")->transform);
    EXPECT_NEAR(potion->transform.position().y, 0.62f, 1e-4f);

    GameObject* heart = s.FindWithTag("Heart");
    ASSERT_NE(heart, nullptr);
    EXPECT_NEAR(heart->transform.position().y, 1.3f, 1e-4f);
    EXPECT_NE(s.FindWithTag("MainCamera"), nullptr);
    EXPECT_EQ(s.FindWithTag("Player")->layer, Layers::NameToLayer("LocalPlayer"));

    // The stored-away things stay asleep.
    GameObject* ocel = s.FindIncludingInactive("ocel_2");
    // Find is not used for these, as they are inactive. FindIncludingInactive reaches them without
    // waking them, so activeSelf still shows the state in which the level left them.
    ASSERT_NE(ocel, nullptr);
    EXPECT_FALSE(ocel->activeSelf());
    EXPECT_EQ(s.FindIncludingInactive("OcelPool")->transform.childCount(), 3);
    EXPECT_FALSE(s.FindIncludingInactive("Enemy_Rizuzi")->activeSelf());
    EXPECT_EQ(s.FindIncludingInactive("Enemy_Rizuzi")->tag(), "Enemy");
}

TEST_F(LevelBuildTest, DoorOpeningsGetDoorwayMarkers) {
    Scene& s = LoadTestLevel();
    GameObject* d = s.Find("Doorway_hall_1");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetComponent<LevelObjectInfo>()->kind, "Doorway");
    EXPECT_NEAR(d->transform.position().x, 6.0f, 1e-4f);
    EXPECT_NEAR(d->transform.position().z, 6.0f, 1e-4f);
    // Properties are kept as text, so the width is compared as the string "1.4" and not as a
    // number.
    EXPECT_EQ(d->GetComponent<LevelObjectInfo>()->Property("width"), "1.4");
    EXPECT_EQ(d->GetComponent<LevelObjectInfo>()->room, "hall");
    EXPECT_EQ(d->GetComponent<LevelObjectInfo>()->Property("to"), "store");
}

TEST_F(LevelBuildTest, GeometryBlocksRaysAndIsDrawnWithItsMaterials) {
    Scene& s = LoadTestLevel();
    // One frame runs before the first ray is cast, so the world is queried as it stands in a
    // running scene.
    Frames(1);
    auto& world = s.System<PhysicsWorld>();
    RaycastHit hit;
    // Down onto the hall floor.
    ASSERT_TRUE(world.Raycast({4, 1.5f, 3}, {0, -1, 0}, 5, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_EQ(hit.collider->gameObject().layer, Layers::NameToLayer("Ground"));
    // West into the hall's outer wall (its inner face at x = 0.1).
    ASSERT_TRUE(world.Raycast({4, 1.5f, 3}, {-1, 0, 0}, 10, LayerMask::GetMask("Wall"), hit));
    EXPECT_NEAR(hit.point.x, 0.1f, 1e-3f);
    // North through the doorway into the store: nothing until the store's north wall.
    ASSERT_TRUE(world.Raycast({6, 1.0f, 3}, {0, 0, 1}, 20, LayerMask::GetMask("Wall"), hit));
    // The ray along x = 6 passes the opening, which is 1.4 m wide around x = 6 and so runs from
    // 5.3 to 6.7. It crosses the shared wall near z = 6 and stops only at the far wall's inner
    // face.
    EXPECT_NEAR(hit.point.z, 9.9f, 1e-3f);
    // ... while beside the doorway the shared wall stops the ray.
    ASSERT_TRUE(world.Raycast({3, 1.0f, 3}, {0, 0, 1}, 20, LayerMask::GetMask("Wall"), hit));
    // At x = 3 the ray is well outside that opening, so it stops at the near face of the shared
    // wall.
    EXPECT_NEAR(hit.point.z, 5.9f, 1e-3f);

    // A set keeps each material name once, however many renderers share it. Only the presence of
    // the six names is checked, so a level that uses further materials still passes.
    std::set<std::string> materials;
    for (auto* r : s.FindObjectsOfType<MeshRenderer>())
        if (r->sharedMaterial()) materials.insert(r->sharedMaterial()->name);
    for (const char* m : {"tiles", "plaster", "stone", "brick", "wood", "wallpaper"}) EXPECT_TRUE(materials.count(m)) << m;
}

TEST_F(LevelBuildTest, NavigationLeadsUpTheStairsToTheLoft) {
    Scene& s = LoadTestLevel();
    const LoadedLevel* level = LoadedLevel::Of(s);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->report.ok);
    EXPECT_GT(level->report.navmesh.polygons, 0);
    auto& nav = s.System<NavMesh>();
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath({5, 0, 2}, {6, 3.0f, 8}, path));
    // The status is checked as well as the return value, so a path that ends short of the goal
    // does not pass.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // The last corner has to be at loft height, which shows that the path climbed and did not end
    // on the floor below the goal.
    EXPECT_NEAR(path.corners.back().y, 3.0f, 0.3f);
    // Through the doorway into the store.
    ASSERT_TRUE(nav.CalculatePath({5, 0, 2}, {2, 0, 8}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

TEST_F(LevelBuildTest, FurnitureTopsAreNeverWalkedOnButAStageIs) {
    auto data = std::make_shared<LevelData>(LevelParser::ParseText(R"(level Rooms
storey 0 base 0 height 3
room hall 0 0 12 8
  box 1 0 1 5 0.8 5 wood              # a big table
  box 7 0 1 11 0.3 5 wood walkable    # a stage, one short step up
)",
                                                                      "rooms.level"));
    // A parse error has to stop the test here, before the builder is given incomplete data.
    ASSERT_TRUE(data->ok()) << data->ErrorText();
    Scene& s = LoadScene([&](Scene& sc) { LevelBuilder::Build(data, sc); });
    auto& nav = s.System<NavMesh>();
    NavMeshHit hit;
    // The query starts on the middle of the table top, whose nearest edge is 2 m away. A radius of
    // 3 m reaches the floor beyond it, so a mesh on the table would be found first, at about 0.8.
    ASSERT_TRUE(nav.SamplePosition({3, 0.8f, 3}, 3.0f, hit));
    EXPECT_LT(hit.position.y, 0.1f);  // beside the table, on the floor
    // The stage runs from 7 to 11 in x and from 1 to 5 in z, so within 0.5 m of its middle there
    // is no floor beside it to find.
    ASSERT_TRUE(nav.SamplePosition({9, 0.3f, 3}, 0.5f, hit));
    // On the stage rather than the floor beside it (mesh heights are a voxel coarse).
    EXPECT_GT(hit.position.y, 0.2f);
    EXPECT_LT(hit.position.y, 0.6f);
    NavMeshPath path;
    // Being on the mesh is not enough: the stage must also be joined to the floor, so the path has
    // to take the 0.3 m step.
    ASSERT_TRUE(nav.CalculatePath({6, 0, 7}, {9, 0.3f, 3}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

TEST_F(LevelBuildTest, RegisteredKindBuildersAddTheirComponents) {
    struct Marker : Component {
        OCELS_COMPONENT(Marker)
    public:
        std::string value;
    };
    // The builder has to be registered before the level is loaded, because it is called while the
    // objects are being placed.
    LevelKinds::Register("MoneyBag", [](GameObject& g, const LevelObject& o) {
        g.AddComponent<Marker>().value = o.name;
    });
    Scene& s = LoadTestLevel();
    // The registration is not tied to the scene, so it is taken back at once to keep Marker out of
    // levels loaded by later tests. The objects already built keep theirs.
    LevelKinds::Unregister("MoneyBag");
    auto markers = s.FindObjectsOfType<Marker>();
    EXPECT_EQ(markers.size(), 3u);
    EXPECT_EQ(s.Find("bag_loft")->GetComponent<Marker>()->value, "bag_loft");
    // Kinds nobody registered are still there as plain tagged objects.
    EXPECT_EQ(s.FindGameObjectsWithTag("node").size(), 3u);
}

TEST_F(LevelBuildTest, LevelFilesRegisterAsScenesByTheirName) {
    auto names = LevelScenes::RegisterDirectory(std::string(OCELS_SOURCE_DIR) + "/levels");
    // The scene is named by the level line inside the file, so test.level is registered as
    // "TestLevel".
    EXPECT_NE(std::find(names.begin(), names.end(), "TestLevel"), names.end());
    ASSERT_TRUE(Engine::HasScene("TestLevel"));
    ASSERT_TRUE(engine.LoadSceneNow("TestLevel"));
    EXPECT_NE(engine.activeScene()->Find("bag_store"), nullptr);
}

}  // namespace
}  // namespace ocels

namespace ocels {
namespace {

// The format's own description shows a level; it must stay one that loads.
TEST(LevelReadme, TheExampleIsAValidLevel) {
    std::ifstream in(levelPath("README.md"));
    std::string line, text;
    bool inExample = false;
    while (std::getline(in, line)) {
        // Only the exact heading opens the example, and any other second-level heading closes it.
        // Inside it, lines indented by four spaces are collected without that indent, so deeper
        // indentation survives. Blank lines are dropped, and the first other line after some text
        // has been collected ends the loop.
        if (line.rfind("## ", 0) == 0) inExample = line == "## An example";
        else if (inExample && line.rfind("    ", 0) == 0) text += line.substr(4) + "\n";
        else if (inExample && !line.empty() && !text.empty()) break;
    }
    // This also catches a README that could not be opened or whose heading was renamed, since
    // either leaves the text empty.
    ASSERT_FALSE(text.empty());
    LevelData d = LevelParser::ParseText(text, levelPath("example.level"));
    EXPECT_TRUE(d.ok()) << d.ErrorText();
    EXPECT_EQ(d.rooms.size(), 3u);
    EXPECT_NE(d.FindObject("Heart"), nullptr);
}

}  // namespace
}  // namespace ocels
