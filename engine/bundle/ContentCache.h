#pragma once
// The content cache: every level bundle the game has fetched, unpacked and checked, one
// folder per level and version under the data folder's cache ("bundles/NAME/vN"). A
// bundle is installed whole or not at all: it is unpacked into a staging folder beside
// its final place and renamed there, so a crash or a rejected bundle leaves the cache as
// it was. An entry is checked again (signature, sizes, hashes) each time it is opened.
#include "engine/bundle/BundleArchive.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ocels {

struct CachedBundle {
    std::string name;  // the cache key (the bundle's file name without ".bundle")
    int version = 0;
    std::filesystem::path folder;
    BundleManifest manifest;
};

class ContentCache {
public:
    explicit ContentCache(std::filesystem::path root);
    // The cache of this data folder.
    static ContentCache Default();

    const std::filesystem::path& Root() const { return root_; }
    // The folder can be created and written.
    bool Ready() const;
    // The checked entry of `name` at `version`, or nothing (absent, another version, damaged).
    std::optional<CachedBundle> Open(const std::string& name, int version, const BundlePublicKey& key) const;
    // Unpacks a verified bundle as `name` at its version and drops the other versions.
    std::optional<CachedBundle> Install(const std::string& name, const VerifiedBundle& bundle,
                                        std::string& error) const;

private:
    std::filesystem::path root_;
};

}  // namespace ocels
