// Open ground: a terrain with a hill, water, a fence, a path, a boundary, trees and a sky.
#include "engine/core/GameObject.h"
#include "engine/level/LevelBuilder.h"
#include "engine/level/LevelParser.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ModelRegistry.h"
#include "engine/render/SkyDome.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace ocels {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOutdoors = R"(level Outdoors
navmesh cell 0.3
terrain 0 0 40 40 grass
heights 0 0   0 0   0
heights 0 0.5 1 0.5 0
heights 0 1   2 1   0      # a hill in the middle
heights 0 0.5 1 0.5 0
heights 0 0   0 0   0
boundary 2 2 38 38
water 28 4 36 12 0.3 glass
fence 4 20 4 34 wood
path 6 6 20 20 stone width 2
model TestTree 12 30 solid 0.3
scatter TestTree 40 2 2 38 38 seed 7 apart 3 solid 0.3
sky stars 200 moon 30 40
area clearing 2 2 18 18
object node name=low on 10 10
object node name=hilltop on 20 20 1
)";

class OutdoorLevelTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // A post 4 m tall: the tests' stand-in for a tree.
        ModelRegistry::Register("TestTree", [] {
            auto m = MeshBuilder::Merge({{MeshBuilder::Box({0.6f, 4.0f, 0.6f}), glm::translate(glm::mat4(1.0f), {0, 2, 0})}});
            m->name = "TestTree";
            return m;
        });
    }
    std::shared_ptr<LevelData> Parse(const char* text = kOutdoors) {
        return std::make_shared<LevelData>(LevelParser::ParseText(text, "outdoors.level"));
    }
};

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

TEST_F(OutdoorLevelTest, ObjectsStandOnTheGroundAndModelsKeepOffPathsAndWater) {
    auto d = Parse();
    ASSERT_TRUE(d->ok()) << d->ErrorText();
    ASSERT_TRUE(d->terrain);
    EXPECT_FLOAT_EQ(d->terrain->HeightAt(20, 20), 2.0f);
    EXPECT_FLOAT_EQ(d->terrain->HeightAt(15, 15), 1.25f);  // halfway up a cell's diagonal
    EXPECT_FLOAT_EQ(d->FindObject("low")->position.y, 0.5f);
    EXPECT_FLOAT_EQ(d->FindObject("hilltop")->position.y, 3.0f);
    EXPECT_EQ(d->FindObject("low")->room, "clearing");
    EXPECT_EQ(d->FindObject("hilltop")->room, "");

    ASSERT_GT(d->instances.size(), 10u);
    for (const auto& tree : d->instances) {
        const glm::vec2 p(tree.position.x, tree.position.z);
        EXPECT_TRUE(d->InsideBoundary(p.x, p.y));
        EXPECT_FLOAT_EQ(tree.position.y, d->terrain->HeightAt(p.x, p.y));
        EXPECT_GT(SegmentDistance(p, {6, 6}, {20, 20}), 1.9f) << p.x << " " << p.y;
        EXPECT_FALSE(p.x > 27 && p.x < 37 && p.y > 3 && p.y < 13) << "in the water at " << p.x << " " << p.y;
        EXPECT_GT(glm::length(p - glm::vec2(10, 10)), 1.7f);
    }
    // The same file scatters the same way.
    auto again = Parse();
    ASSERT_EQ(again->instances.size(), d->instances.size());
    for (size_t i = 0; i < d->instances.size(); ++i) EXPECT_EQ(again->instances[i].position, d->instances[i].position);
}

TEST_F(OutdoorLevelTest, GroundWaterAndBoundaryBlockWhileTheMeshLeadsOverTheHill) {
    auto d = Parse();
    Scene& s = LoadScene([&](Scene& sc) { ASSERT_TRUE(LevelBuilder::Build(d, sc).ok); });
    Frames(1);
    auto& world = s.System<PhysicsWorld>();
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({15, 10, 25}, {0, -1, 0}, 20, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.point.y, d->terrain->HeightAt(15, 25), 1e-3f);
    EXPECT_EQ(hit.collider->gameObject().layer, Layers::NameToLayer("Ground"));
    // The boundary's invisible wall, 0.2 either side of its line.
    ASSERT_TRUE(world.Raycast({20, 1.5f, 25}, {-1, 0, 0}, 30, LayerMask::GetMask("Wall"), hit));
    EXPECT_NEAR(hit.point.x, 2.2f, 0.05f);
    // The water stands in the way of a walker, on a layer sight passes over.
    ASSERT_TRUE(world.Raycast({24, 1.0f, 8}, {1, 0, 0}, 10, LayerMask::Everything(), hit));
    EXPECT_NEAR(hit.point.x, 28.0f, 0.05f);
    EXPECT_EQ(hit.collider->gameObject().layer, Layers::NameToLayer("Water"));

    auto& nav = s.System<NavMesh>();
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath({10, 0.5f, 10}, {20, 2, 20}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(path.corners.back().y, 2.0f, 0.3f);
    // Nothing is walkable on the water or past the boundary.
    NavMeshHit near;
    ASSERT_TRUE(nav.SamplePosition({32, 0.3f, 8}, 6.0f, near));
    EXPECT_FALSE(near.position.x > 28.2f && near.position.x < 35.8f && near.position.z > 4.2f && near.position.z < 11.8f)
        << near.position.x << " " << near.position.z;
    const bool found = nav.CalculatePath({10, 0.5f, 10}, {39.5f, 0, 20}, path);
    EXPECT_TRUE(!found || path.status != NavMeshPathStatus::PathComplete);
}

TEST_F(OutdoorLevelTest, AHutOnTheGroundIsWalkedIntoThroughItsDoor) {
    auto d = Parse(R"(level Hut
navmesh cell 0.2
terrain 0 0 30 30 grass
heights 0 0 0 0
heights 0 0.3 0.3 0
heights 0 0.3 0.3 0
heights 0 0 0 0
boundary 1 1 29 29
storey 0 base 0.5 height 2.8
room hut 12 12 18 18
  door south 3 hang none
)");
    ASSERT_TRUE(d->ok()) << d->ErrorText();
    Scene& s = LoadScene([&](Scene& sc) { ASSERT_TRUE(LevelBuilder::Build(d, sc).ok); });
    auto& nav = s.System<NavMesh>();
    NavMeshHit inside;
    ASSERT_TRUE(nav.SamplePosition({15, 0.5f, 15}, 0.3f, inside));
    EXPECT_NEAR(inside.position.y, 0.5f, 0.2f);
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath({5, 0, 5}, inside.position, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

TEST_F(OutdoorLevelTest, TreesAreDrawnInChunksAndTheSkyFollowsNoFog) {
    auto d = Parse();
    Scene& s = LoadScene([&](Scene& sc) { ASSERT_TRUE(LevelBuilder::Build(d, sc).ok); });
    size_t batches = 0, treeVertices = 0;
    for (auto* f : s.FindObjectsOfType<MeshFilter>())
        if (f->mesh && f->mesh->name == "TestTree") {
            ++batches;
            treeVertices += f->mesh->vertexCount();
        }
    const size_t perTree = ModelRegistry::Get("TestTree")->vertexCount();
    EXPECT_EQ(treeVertices, d->instances.size() * perTree);
    EXPECT_LE(batches, 4u);  // 40 m of ground in 24 m squares
    ASSERT_EQ(s.FindObjectsOfType<SkyDome>().size(), 1u);
    auto* sky = s.FindObjectsOfType<SkyDome>().front()->gameObject().GetComponent<MeshFilter>();
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->mesh->vertexCount(), (200u + 2u) * 4u);
}

TEST_F(OutdoorLevelTest, HeightsComeFromAGreyPictureWithNorthUp) {
    const fs::path dir = fs::temp_directory_path() / ("ocels_terrain_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ImagePixels grey{3, 2, {}};
    // Top row (north): white, black, black; bottom row (south): black.
    for (int i = 0; i < 6; ++i) {
        const uint8_t v = i == 0 ? 255 : 0;
        grey.rgba.insert(grey.rgba.end(), {v, v, v, 255});
    }
    ASSERT_TRUE(ImageFile::SavePng((dir / "hills.png").string(), grey));
    ImagePixels red = grey;
    red.rgba[0] = 200;
    ASSERT_TRUE(ImageFile::SavePng((dir / "red.png").string(), red));

    auto level = [&](const std::string& image) {
        return "level Pic\nterrain 0 0 20 10 grass base 1 scale 2 image " + image + "\nboundary 1 1 19 9\n";
    };
    LevelData d = LevelParser::ParseText(level("hills.png"), (dir / "pic.level").string());
    ASSERT_TRUE(d.ok()) << d.ErrorText();
    EXPECT_EQ(d.terrain->columns, 3);
    EXPECT_EQ(d.terrain->rows, 2);
    EXPECT_FLOAT_EQ(d.terrain->HeightAt(0, 10), 3.0f);  // north-west: white
    EXPECT_FLOAT_EQ(d.terrain->HeightAt(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(d.terrain->HeightAt(20, 10), 1.0f);

    LevelData coloured = LevelParser::ParseText(level("red.png"), (dir / "pic.level").string());
    ASSERT_EQ(coloured.errors.size(), 1u) << coloured.ErrorText();
    EXPECT_NE(coloured.errors[0].message.find("is not grey-scale"), std::string::npos) << coloured.ErrorText();
    EXPECT_EQ(coloured.errors[0].line, 2);
    LevelData missing = LevelParser::ParseText(level("none.png"), (dir / "pic.level").string());
    ASSERT_EQ(missing.errors.size(), 1u) << missing.ErrorText();
    EXPECT_NE(missing.errors[0].message.find("cannot be read"), std::string::npos);
    LevelData outside = LevelParser::ParseText(level("../../etc/passwd"), (dir / "pic.level").string());
    ASSERT_EQ(outside.errors.size(), 1u);
    EXPECT_NE(outside.errors[0].message.find("outside the levels folder"), std::string::npos) << outside.ErrorText();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ocels
