#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavTestScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

#include <fstream>

namespace ocels::test {
namespace {

class NavMeshCacheTest : public EngineTest {
protected:
    NavMeshCacheTest() { NavMesh::SetCacheFolder(cache.path()); }
    ~NavMeshCacheTest() override { NavMesh::SetCacheFolder({}); }

    // Builds the two-floor level and returns the path up the ramp.
    NavMeshPath Up(NavMesh& nav, const NavMeshBuildSettings& settings = {}) {
        EXPECT_TRUE(nav.Build(TwoFloorLevel(), settings));
        NavMeshPath path;
        EXPECT_TRUE(nav.CalculatePath({-10, 0, 5}, {10, 3, 5}, path));
        return path;
    }
    std::vector<std::filesystem::path> Entries() const {
        std::vector<std::filesystem::path> out;
        for (auto& e : std::filesystem::directory_iterator(cache.path())) out.push_back(e.path());
        return out;
    }

    TempDir cache{"ocels-navcache"};
};

TEST_F(NavMeshCacheTest, ASecondBuildReadsTheSameMeshBack) {
    NavMesh& nav = LoadScene().System<NavMesh>();
    const NavMeshPath built = Up(nav);
    const NavMeshBuildReport first = nav.lastBuild();
    EXPECT_FALSE(first.fromCache);
    ASSERT_EQ(Entries().size(), 1u);

    const NavMeshPath read = Up(nav);
    const NavMeshBuildReport& second = nav.lastBuild();
    EXPECT_TRUE(second.fromCache);
    EXPECT_EQ(second.polygons, first.polygons);
    EXPECT_EQ(second.vertices, first.vertices);
    EXPECT_EQ(read.corners, built.corners);

    // Other settings are another mesh.
    NavMeshBuildSettings wider;
    wider.agentRadius = 0.6f;
    Up(nav, wider);
    EXPECT_FALSE(nav.lastBuild().fromCache);
    EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(NavMeshCacheTest, ADamagedEntryIsBuiltAgain) {
    NavMesh& nav = LoadScene().System<NavMesh>();
    const NavMeshPath built = Up(nav);
    ASSERT_EQ(Entries().size(), 1u);
    const auto entry = Entries()[0];
    for (bool truncate : {false, true}) {
        const auto size = std::filesystem::file_size(entry);
        if (truncate) {
            std::filesystem::resize_file(entry, size / 2);
        } else {
            std::fstream f(entry, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(static_cast<std::streamoff>(size - 8));
            f.write("XXXXXXXX", 8);
        }
        const NavMeshPath again = Up(nav);
        EXPECT_FALSE(nav.lastBuild().fromCache) << truncate;
        EXPECT_EQ(again.corners, built.corners);
    }
    // The rebuild stored a sound entry again.
    Up(nav);
    EXPECT_TRUE(nav.lastBuild().fromCache);
}

}  // namespace
}  // namespace ocels::test
