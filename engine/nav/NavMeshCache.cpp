#include "engine/nav/detail/NavMeshCache.h"

#include "engine/core/Log.h"

#include <DetourNavMesh.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace ocels::detail {

namespace {

constexpr char kMagic[4] = {'O', 'C', 'N', 'M'};
constexpr uint32_t kFormat = 1;  // bump when the build itself changes what it makes

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
};

struct Header {
    char magic[4];
    uint32_t format;
    uint64_t key;
    int32_t polygons;
    int32_t vertices;
    uint64_t dataSize;
    uint64_t dataHash;
};

uint64_t HashOf(const std::vector<unsigned char>& data) {
    Fnv f;
    f.Bytes(data.data(), data.size());
    return f.h;
}

std::filesystem::path EntryPath(const std::filesystem::path& folder, uint64_t key) {
    char name[32];
    std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(key));
    return folder / name;
}

}  // namespace

uint64_t NavMeshKey(const NavMeshSource& source, const NavMeshBuildSettings& s) {
    Fnv f;
    f.Value(kFormat);
    f.Value(static_cast<int>(DT_NAVMESH_VERSION));
    f.Value(source.vertices.size());
    f.Bytes(source.vertices.data(), source.vertices.size() * sizeof(glm::vec3));
    const size_t indices = static_cast<size_t>(source.triangleCount()) * 3;
    f.Value(indices);
    f.Bytes(source.indices.data(), indices * sizeof(uint32_t));
    for (float v : {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight,
                    s.minRegionArea, s.mergeRegionArea, s.maxEdgeLength, s.maxEdgeError, s.detailSampleDistance,
                    s.detailSampleMaxError})
        f.Value(v);
    f.Value(s.maxVertsPerPoly);
    return f.h;
}

bool ReadCachedNavMesh(const std::filesystem::path& folder, uint64_t key, CachedNavMesh& out) {
    std::ifstream in(EntryPath(folder, key), std::ios::binary);
    if (!in) return false;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
    // A mesh is a few hundred kilobytes; anything far larger is not one of ours.
    if (std::memcmp(h.magic, kMagic, 4) != 0 || h.format != kFormat || h.key != key || h.dataSize == 0 ||
        h.dataSize > (256u << 20) || h.polygons <= 0 || h.vertices <= 0)
        return false;
    out.data.resize(h.dataSize);
    if (!in.read(reinterpret_cast<char*>(out.data.data()), static_cast<std::streamsize>(h.dataSize)) ||
        HashOf(out.data) != h.dataHash) {
        Log::Warn("NavMesh: a cached mesh was damaged; building again");
        return false;
    }
    out.polygons = h.polygons;
    out.vertices = h.vertices;
    return true;
}

void WriteCachedNavMesh(const std::filesystem::path& folder, uint64_t key, const CachedNavMesh& mesh) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path path = EntryPath(folder, key);
    // Written aside and renamed, so a reader never sees half an entry.
    std::filesystem::path temp = path;
    temp += ".tmp" + std::to_string(::getpid());
    Header h{};
    std::memcpy(h.magic, kMagic, 4);
    h.format = kFormat;
    h.key = key;
    h.polygons = mesh.polygons;
    h.vertices = mesh.vertices;
    h.dataSize = mesh.data.size();
    h.dataHash = HashOf(mesh.data);
    {
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(&h), sizeof h);
        o.write(reinterpret_cast<const char*>(mesh.data.data()), static_cast<std::streamsize>(mesh.data.size()));
        if (!o) {
            Log::Warn("NavMesh: cannot write the mesh cache in " + folder.string());
            o.close();
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        Log::Warn("NavMesh: cannot store the mesh cache " + path.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
    }
}

}  // namespace ocels::detail
