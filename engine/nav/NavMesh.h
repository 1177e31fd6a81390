#pragma once
// The navigation mesh of one scene (scene.System<NavMesh>()): built once from the level
// geometry, queried for paths and projections, and it moves the scene's NavMeshAgents
// after the Update phase each frame.
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshTypes.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace ocels {

class NavMeshAgent;

class NavMesh : public SceneSystem {
public:
    explicit NavMesh(Scene& scene);
    ~NavMesh() override;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the mesh. False (and a log line) when nothing walkable came out; the old
    // mesh is dropped either way. Agents are put back on the new mesh.
    bool Build(const NavMeshSource& source, const NavMeshBuildSettings& settings = {});
    const NavMeshBuildReport& lastBuild() const { return report_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    bool built() const;
    // Drops the mesh.
    void Clear();
    // Where built meshes are kept under a hash of what they were built from, so that the
    // next load of the same level reads its mesh back; empty (the default) keeps none.
    static void SetCacheFolder(std::filesystem::path folder);
    static const std::filesystem::path& CacheFolder();

    // A path over the mesh from the points nearest `from` and `to` (within
    // queryExtents). Partial when `to` cannot be reached; invalid when either point is off the mesh.
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const;
    // The paths from `from` to each of `targets`, as CalculatePath gives them, out of one
    // search over the mesh instead of one per target: to a few dozen places it costs about
    // what two single paths do. paths[i] goes to targets[i]; `paths` is resized and its
    // corner buffers reused. False (every path invalid) when `from` is off the mesh.
    bool CalculatePaths(const glm::vec3& from, const std::vector<glm::vec3>& targets, std::vector<NavMeshPath>& paths) const;
    // The mesh point nearest `point` within `maxDistance`; false when there is none.
    bool SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& hit) const;
    // Walks the mesh surface from `from` straight towards `to`; true when an edge of the
    // mesh stops the walk (hit.position is where), false when `to` is reached.
    bool Raycast(const glm::vec3& from, const glm::vec3& to, NavMeshHit& hit) const;

    // Half size of the box searched around points given to paths and agents.
    glm::vec3 queryExtents{2.0f, 2.0f, 2.0f};

    // SceneSystem: moves the agents.
    void AfterUpdate(Scene& scene, float dt) override;
    void OnUnload(Scene& scene) override;

    // Engine side, used by NavMeshAgent.
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    // Bumped at each build; agents re-place themselves when it changes.
    uint64_t generation() const { return generation_; }
    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    static std::filesystem::path& CacheFolderSlot();
    // Takes the mesh data (Detour's, now owned by the mesh); the failure's name, or null.
    const char* Adopt(unsigned char* data, int dataSize);
    // Reports the mesh up and puts the agents on it.
    void Finished(std::chrono::steady_clock::time_point t0);

    std::unique_ptr<Impl> impl_;
    NavMeshBuildSettings settings_;
    NavMeshBuildReport report_;
    std::vector<NavMeshAgent*> agents_;
    uint64_t generation_ = 0;
};

}  // namespace ocels
