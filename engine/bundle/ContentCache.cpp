#include "engine/bundle/ContentCache.h"

#include "engine/store/DataFolder.h"

#include <fstream>
#include <random>

namespace ocels {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadWhole(const fs::path& p, std::uint64_t cap) {
    std::error_code ec;
    const auto size = fs::file_size(p, ec);
    if (ec || size > cap || !fs::is_regular_file(fs::symlink_status(p, ec))) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::string s(static_cast<size_t>(size), '\0');
    in.read(s.data(), static_cast<std::streamsize>(s.size()));
    if (in.gcount() != static_cast<std::streamsize>(s.size())) return std::nullopt;
    return s;
}

bool WriteWhole(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

std::string VersionFolder(int version) { return "v" + std::to_string(version); }

}  // namespace

ContentCache::ContentCache(fs::path root) : root_(std::move(root)) {}

ContentCache ContentCache::Default() { return ContentCache(DataFolder::CacheFolder() / "bundles"); }

bool ContentCache::Ready() const {
    std::error_code ec;
    fs::create_directories(root_, ec);
    return !ec && fs::is_directory(root_, ec);
}

std::optional<CachedBundle> ContentCache::Open(const std::string& name, int version,
                                               const BundlePublicKey& key) const {
    if (!IsSafeBundleName(name)) return std::nullopt;
    const fs::path folder = root_ / name / VersionFolder(version);
    VerifiedBundle b;
    auto json = ReadWhole(folder / BundleManifest::kFileName, BundleManifest::kMaxBytes);
    auto sig = ReadWhole(folder / BundleManifest::kSignatureName, 1024);
    if (!json || !sig) return std::nullopt;
    b.manifestJson = std::move(*json);
    b.signature = std::move(*sig);
    std::string error;
    auto m = BundleManifest::Parse(b.manifestJson, error);
    if (!m || m->version != version) return std::nullopt;
    for (const auto& f : m->files) {
        auto bytes = ReadWhole(folder / f.path, f.size);
        if (!bytes) return std::nullopt;
        b.files.emplace(f.path, std::move(*bytes));
    }
    if (!BundleArchive::Check(b, key, error)) return std::nullopt;
    return CachedBundle{name, version, folder, std::move(*m)};
}

std::optional<CachedBundle> ContentCache::Install(const std::string& name, const VerifiedBundle& b,
                                                  std::string& error) const {
    if (!IsSafeBundleName(name)) {
        error = "'" + name + "' cannot name a cache entry";
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path levelDir = root_ / name;
    fs::create_directories(levelDir, ec);
    if (ec) {
        error = "the content cache " + levelDir.string() + " cannot be created: " + ec.message();
        return std::nullopt;
    }
    std::random_device rd;
    const fs::path staging = levelDir / (".staging-" + std::to_string(rd()));
    auto fail = [&](std::string why) -> std::optional<CachedBundle> {
        std::error_code ignore;
        fs::remove_all(staging, ignore);
        error = std::move(why);
        return std::nullopt;
    };
    if (!fs::create_directory(staging, ec)) return fail("cannot make " + staging.string() + ": " + ec.message());
    // Every path was checked by IsSafeBundlePath when the bundle was read (relative, no
    // "..", plain names), and only plain files are written: nothing lands outside staging.
    for (const auto& [path, bytes] : b.files) {
        const fs::path target = staging / fs::path(path);
        fs::create_directories(target.parent_path(), ec);
        if (ec || !WriteWhole(target, bytes)) return fail("cannot write " + target.string());
    }
    if (!WriteWhole(staging / BundleManifest::kFileName, b.manifestJson) ||
        !WriteWhole(staging / BundleManifest::kSignatureName, b.signature))
        return fail("cannot write the manifest into " + staging.string());
    const fs::path final = levelDir / VersionFolder(b.manifest.version);
    fs::remove_all(final, ec);
    fs::rename(staging, final, ec);
    if (ec) return fail("cannot move the bundle into place at " + final.string() + ": " + ec.message());
    // Older or other versions are never opened again.
    for (const auto& e : fs::directory_iterator(levelDir, ec))
        if (e.path() != final && e.path().filename().string().rfind(".staging-", 0) != 0) fs::remove_all(e.path(), ec);
    return CachedBundle{name, b.manifest.version, final, b.manifest};
}

}  // namespace ocels
