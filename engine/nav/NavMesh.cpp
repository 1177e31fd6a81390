#include "engine/nav/NavMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/detail/NavMeshCache.h"
#include "engine/nav/detail/NavMeshImpl.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

namespace ocels {

namespace {

constexpr unsigned short kWalkable = 1;  // polygon flag every query accepts
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxNodes = 4096;

// Recast's working data, freed however the build ends.
struct BuildScratch {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~BuildScratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

}  // namespace

NavMesh::Impl::Impl() {
    filter.setIncludeFlags(0xffff);
    filter.setExcludeFlags(0);
}

NavMesh::Impl::~Impl() { Reset(); }

void NavMesh::Impl::Reset() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    query = nullptr;
    mesh = nullptr;
}

dtPolyRef NavMesh::Impl::Nearest(const glm::vec3& p, const glm::vec3& extents, glm::vec3& onMesh) const {
    if (!query) return 0;
    dtPolyRef ref = 0;
    float pt[3];
    if (dtStatusFailed(query->findNearestPoly(&p.x, &extents.x, &filter, &ref, pt)) || !ref) return 0;
    onMesh = {pt[0], pt[1], pt[2]};
    return ref;
}

void NavMesh::Impl::PathBetween(dtPolyRef startRef, const glm::vec3& start, dtPolyRef endRef, const glm::vec3& end,
                                NavMeshPath& out) const {
    out.Clear();
    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    dtStatus st = query->findPath(startRef, endRef, &start.x, &end.x, &filter, polys, &npolys, kMaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0) return;
    // A corridor that stops short ends at the point of its last polygon nearest the goal.
    glm::vec3 goal = end;
    bool complete = polys[npolys - 1] == endRef && !dtStatusDetail(st, DT_PARTIAL_RESULT);
    if (!complete) {
        float c[3];
        if (dtStatusSucceed(query->closestPointOnPoly(polys[npolys - 1], &end.x, c, nullptr))) goal = {c[0], c[1], c[2]};
    }
    StraightPath(start, goal, polys, npolys, complete, out);
}

void NavMesh::Impl::StraightPath(const glm::vec3& start, const glm::vec3& goal, const dtPolyRef* polys, int npolys,
                                 bool complete, NavMeshPath& out) const {
    out.Clear();
    float straight[kMaxPathPolys * 3];
    int nstraight = 0;
    dtStatus st = query->findStraightPath(&start.x, &goal.x, polys, npolys, straight, nullptr, nullptr, &nstraight,
                                          kMaxPathPolys);
    if (dtStatusFailed(st) || nstraight == 0) return;
    out.corners.reserve(static_cast<size_t>(nstraight));
    for (int i = 0; i < nstraight; ++i) out.corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    if (out.corners.size() == 1) out.corners.push_back(out.corners.front());  // start and goal coincide
    out.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
}

std::filesystem::path& NavMesh::CacheFolderSlot() {
    static std::filesystem::path folder;
    return folder;
}

void NavMesh::SetCacheFolder(std::filesystem::path folder) { CacheFolderSlot() = std::move(folder); }

const std::filesystem::path& NavMesh::CacheFolder() { return CacheFolderSlot(); }

NavMesh::NavMesh(Scene&) : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

bool NavMesh::built() const { return impl_->query != nullptr; }

void NavMesh::Clear() {
    impl_->Reset();
    ++generation_;
}

bool NavMesh::Build(const NavMeshSource& source, const NavMeshBuildSettings& s) {
    auto t0 = std::chrono::steady_clock::now();
    Clear();
    settings_ = s;
    report_ = {};
    report_.triangles = source.triangleCount();
    auto fail = [&](const std::string& why) {
        report_.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        Log::Warn("NavMesh: build failed: " + why);
        return false;
    };
    if (source.vertices.empty() || source.indices.size() < 3) return fail("no geometry");
    if (!(s.cellSize > 0) || !(s.cellHeight > 0)) return fail("cell size and height must be positive");

    const float* verts = &source.vertices[0].x;
    const int nverts = static_cast<int>(source.vertices.size());
    std::vector<int> tris(source.indices.begin(), source.indices.begin() + report_.triangles * 3);
    const int ntris = report_.triangles;

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = s.maxEdgeError;
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = std::clamp(s.maxVertsPerPoly, 3, DT_VERTS_PER_POLYGON);
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
    // Recast rounds each surface up to the next cell boundary above the grid's base. With the
    // base half a cell below a whole multiple of the cell height, a floor at such a height
    // (0, 4, 8 m...) rounds up by exactly half a cell, which the shift below takes back;
    // any other height is off by less than half a cell.
    cfg.bmin[1] = std::floor(cfg.bmin[1] / cfg.ch) * cfg.ch - 0.5f * cfg.ch;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    report_.gridWidth = cfg.width;
    report_.gridDepth = cfg.height;
    // Far above any level we mean to load: a mistake in units, not a level.
    if (static_cast<long long>(cfg.width) * cfg.height > 64ll * 1024 * 1024) return fail("level too large for the cell size");

    // A mesh built before from the same geometry and settings is read back instead.
    const std::filesystem::path& cacheFolder = CacheFolder();
    const uint64_t key = cacheFolder.empty() ? 0 : detail::NavMeshKey(source, s);
    if (!cacheFolder.empty()) {
        detail::CachedNavMesh cached;
        if (detail::ReadCachedNavMesh(cacheFolder, key, cached)) {
            auto* data = static_cast<unsigned char*>(dtAlloc(cached.data.size(), DT_ALLOC_PERM));
            if (!data) return fail("out of memory for the mesh");
            std::memcpy(data, cached.data.data(), cached.data.size());
            report_.polygons = cached.polygons;
            report_.vertices = cached.vertices;
            report_.fromCache = true;
            if (const char* why = Adopt(data, static_cast<int>(cached.data.size()))) return fail(why);
            Finished(t0);
            return true;
        }
    }

    rcContext ctx(false);
    BuildScratch w;
    w.solid = rcAllocHeightfield();
    if (!w.solid || !rcCreateHeightfield(&ctx, *w.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("out of memory for the heightfield");
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, tris.data(), areas.data(), ntris, *w.solid, cfg.walkableClimb))
        return fail("rasterising");
    // Steps, ledges and low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *w.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *w.solid);

    w.chf = rcAllocCompactHeightfield();
    if (!w.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid, *w.chf))
        return fail("compacting");
    rcFreeHeightField(w.solid);
    w.solid = nullptr;
    // Keeps the agent's radius off the walls.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *w.chf)) return fail("eroding");
    if (!rcBuildDistanceField(&ctx, *w.chf)) return fail("distance field");
    if (!rcBuildRegions(&ctx, *w.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");
    w.cset = rcAllocContourSet();
    if (!w.cset || !rcBuildContours(&ctx, *w.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.cset))
        return fail("contours");
    w.pmesh = rcAllocPolyMesh();
    if (!w.pmesh || !rcBuildPolyMesh(&ctx, *w.cset, cfg.maxVertsPerPoly, *w.pmesh)) return fail("polygons");
    w.dmesh = rcAllocPolyMeshDetail();
    if (!w.dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *w.pmesh, *w.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *w.dmesh))
        return fail("detail mesh");
    if (w.pmesh->npolys == 0) return fail("nothing walkable");
    if (w.pmesh->nverts >= 0xffff) return fail("too many vertices for one tile");
    for (int i = 0; i < w.pmesh->npolys; ++i)
        if (w.pmesh->areas[i] == RC_WALKABLE_AREA) w.pmesh->flags[i] = kWalkable;

    // Take back the half cell the grid's base adds (see above), so agents stand on the
    // floor and projected points lie on it.
    const float lift = 0.5f * cfg.ch;
    for (int i = 0; i < w.dmesh->nverts; ++i) w.dmesh->verts[i * 3 + 1] -= lift;
    w.pmesh->bmin[1] -= lift;
    w.pmesh->bmax[1] -= lift;

    dtNavMeshCreateParams p{};
    p.verts = w.pmesh->verts;
    p.vertCount = w.pmesh->nverts;
    p.polys = w.pmesh->polys;
    p.polyAreas = w.pmesh->areas;
    p.polyFlags = w.pmesh->flags;
    p.polyCount = w.pmesh->npolys;
    p.nvp = w.pmesh->nvp;
    p.detailMeshes = w.dmesh->meshes;
    p.detailVerts = w.dmesh->verts;
    p.detailVertsCount = w.dmesh->nverts;
    p.detailTris = w.dmesh->tris;
    p.detailTriCount = w.dmesh->ntris;
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    rcVcopy(p.bmin, w.pmesh->bmin);
    rcVcopy(p.bmax, w.pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&p, &data, &dataSize)) return fail("mesh data");
    report_.polygons = w.pmesh->npolys;
    report_.vertices = w.pmesh->nverts;
    if (!cacheFolder.empty()) {
        detail::CachedNavMesh entry;
        entry.data.assign(data, data + dataSize);
        entry.polygons = report_.polygons;
        entry.vertices = report_.vertices;
        detail::WriteCachedNavMesh(cacheFolder, key, entry);
    }
    if (const char* why = Adopt(data, dataSize)) return fail(why);
    Finished(t0);
    return true;
}

const char* NavMesh::Adopt(unsigned char* data, int dataSize) {
    impl_->mesh = dtAllocNavMesh();
    if (!impl_->mesh || dtStatusFailed(impl_->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        if (!impl_->mesh) dtFree(data);
        impl_->Reset();
        return "mesh init";
    }
    impl_->query = dtAllocNavMeshQuery();
    if (!impl_->query || dtStatusFailed(impl_->query->init(impl_->mesh, kMaxNodes))) {
        impl_->Reset();
        return "query init";
    }
    return nullptr;
}

void NavMesh::Finished(std::chrono::steady_clock::time_point t0) {
    report_.ok = true;
    report_.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    Log::Info("NavMesh: " + std::to_string(report_.polygons) + " polygons from " + std::to_string(report_.triangles) +
              " triangles in " + std::to_string(report_.milliseconds) + " ms" + (report_.fromCache ? " (cached)" : ""));
    for (auto* a : agents_) {
        a->PlaceOnMesh(*this, a->transform().position() - glm::vec3(0, a->baseOffset, 0));
        // Paths over the old mesh name polygons that are gone.
        if (a->wantsDestination_) a->pathPending_ = true;
    }
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const {
    path.Clear();
    glm::vec3 a, b;
    dtPolyRef ra = impl_->Nearest(from, queryExtents, a);
    dtPolyRef rb = impl_->Nearest(to, queryExtents, b);
    if (!ra || !rb) return false;
    impl_->PathBetween(ra, a, rb, b, path);
    return path.status != NavMeshPathStatus::PathInvalid;
}

bool NavMesh::CalculatePaths(const glm::vec3& from, const std::vector<glm::vec3>& targets,
                             std::vector<NavMeshPath>& paths) const {
    paths.resize(targets.size());
    for (NavMeshPath& p : paths) p.Clear();
    glm::vec3 start;
    const dtPolyRef startRef = impl_->Nearest(from, queryExtents, start);
    if (!startRef) return false;
    // One Dijkstra search from the start over the whole mesh (a circle wider than any
    // level), then each target's corridor read back from its tree. Detour costs its
    // search from edge midpoints as findPath does, so the corridors are the same.
    auto& refs = impl_->searchRefs;
    refs.resize(kMaxNodes);
    impl_->searchParents.resize(kMaxNodes);
    impl_->searchCosts.resize(kMaxNodes);
    int found = 0;
    impl_->query->findPolysAroundCircle(startRef, &start.x, 1e6f, &impl_->filter, refs.data(), impl_->searchParents.data(),
                                        impl_->searchCosts.data(), &found, kMaxNodes);
    std::vector<size_t> missed;
    dtPolyRef polys[kMaxPathPolys];
    for (size_t i = 0; i < targets.size(); ++i) {
        glm::vec3 end;
        const dtPolyRef endRef = impl_->Nearest(targets[i], queryExtents, end);
        if (!endRef) continue;
        int npolys = 0;
        if (dtStatusFailed(impl_->query->getPathFromDijkstraSearch(endRef, polys, &npolys, kMaxPathPolys)) || npolys == 0 ||
            polys[0] != startRef) {
            missed.push_back(i);
            continue;
        }
        impl_->StraightPath(start, end, polys, npolys, true, paths[i]);
    }
    // Beyond the search (another island, or more polygons than its nodes): the single
    // query gives the partial path. It reuses the search's nodes, so these come last.
    for (size_t i : missed) {
        glm::vec3 end;
        if (const dtPolyRef endRef = impl_->Nearest(targets[i], queryExtents, end))
            impl_->PathBetween(startRef, start, endRef, end, paths[i]);
    }
    return true;
}

bool NavMesh::SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& hit) const {
    hit = {};
    if (!(maxDistance >= 0)) return false;
    glm::vec3 onMesh;
    if (!impl_->Nearest(point, glm::vec3(maxDistance), onMesh)) return false;
    float d = glm::distance(point, onMesh);
    if (d > maxDistance) return false;
    hit.position = onMesh;
    hit.distance = d;
    hit.hit = true;
    return true;
}

bool NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to, NavMeshHit& hit) const {
    hit = {};
    glm::vec3 start;
    dtPolyRef ref = impl_->Nearest(from, queryExtents, start);
    if (!ref) return false;
    float t = 0, normal[3] = {0, 0, 0};
    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    if (dtStatusFailed(impl_->query->raycast(ref, &start.x, &to.x, &impl_->filter, &t, normal, polys, &npolys,
                                             kMaxPathPolys)))
        return false;
    hit.hit = t < 1.0f;  // Detour gives FLT_MAX when the end was reached
    float f = hit.hit ? t : 1.0f;
    hit.position = start + (to - start) * f;
    if (npolys > 0) {
        float h;
        if (dtStatusSucceed(impl_->query->getPolyHeight(polys[npolys - 1], &hit.position.x, &h))) hit.position.y = h;
    }
    hit.normal = {normal[0], normal[1], normal[2]};
    hit.distance = glm::distance(start, hit.position);
    return hit.hit;
}

void NavMesh::AfterUpdate(Scene&, float dt) {
    if (dt <= 0) return;
    // Index loop: the list holds only agents; moving them calls no game code.
    for (size_t i = 0; i < agents_.size(); ++i) agents_[i]->Step(*this, dt);
}

void NavMesh::OnUnload(Scene&) { agents_.clear(); }

void NavMesh::Register(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavMesh::Unregister(NavMeshAgent& agent) { std::erase(agents_, &agent); }

}  // namespace ocels
