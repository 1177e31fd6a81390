#pragma once
// The bundle file: a gzip-compressed tar archive holding manifest.json, manifest.sig (the
// Ed25519 signature of manifest.json) and the files the manifest lists. Reading checks
// everything before anything is used, within limits that keep a hostile archive from
// eating memory or time: only plain files with safe names, a bounded entry count, total
// size and compression ratio, the signature, and every file's size and hash.
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/BundleSigner.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ocels {

struct BundleLimits {
    std::size_t maxEntries = 512;
    std::uint64_t maxArchiveBytes = 64u << 20;  // the compressed file
    std::uint64_t maxTotalBytes = 128u << 20;   // everything unpacked
    std::uint64_t maxRatio = 200;               // unpacked bytes per compressed byte
};

struct VerifiedBundle {
    BundleManifest manifest;
    std::string manifestJson;
    std::string signature;
    std::map<std::string, std::string> files;  // path -> bytes, exactly the manifest's files
};

class BundleArchive {
public:
    // Packs `files` (path -> bytes) as the bundle of `level` at `version`, signed by `signer`.
    // Returns the archive's bytes, or nothing with the reason in `error`.
    static std::optional<std::string> Pack(const std::string& level, int version,
                                           const std::map<std::string, std::string>& files,
                                           const BundleSigner& signer, std::string& error);
    // Reads and checks an archive in memory against `key`.
    static std::optional<VerifiedBundle> Read(std::string_view archive, const BundlePublicKey& key,
                                              const BundleLimits& limits, std::string& error);
    // Checks an already unpacked bundle (manifest, signature and files as read from the cache);
    // gives back its parsed manifest, or nothing with the reason in `error`.
    static std::optional<BundleManifest> Check(const VerifiedBundle& bundle, const BundlePublicKey& key,
                                               std::string& error);
};

}  // namespace ocels
