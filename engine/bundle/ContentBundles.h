#pragma once
// Level bundles for the game: from the content cache when it holds the wanted version,
// otherwise fetched from their address (https://, http:// or file://), checked, and put
// into the cache. The fetch runs on a thread of its own; the game polls the load each
// frame for its progress and its end, so a download never holds a frame up. (A file://
// address and a cache hit are read at once: a few milliseconds, and the same every run.)
#include "engine/bundle/ContentCache.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ocels {

struct DownloadSettings {
    long connectSeconds = 10;
    // A transfer that moves no byte for this long is given up (a stalled server).
    long stallSeconds = 15;
    std::uint64_t maxBytes = BundleLimits{}.maxArchiveBytes;
    // Certificates to trust instead of the system's (tests with their own authority).
    std::string caFile;
};

class BundleLoad {
public:
    ~BundleLoad();
    BundleLoad(const BundleLoad&) = delete;
    BundleLoad& operator=(const BundleLoad&) = delete;

    // 0 to 1; 1 as soon as the bundle is in hand (a cache hit jumps straight there).
    float Progress() const;
    bool IsDone() const { return done_.load(); }
    // After the end: empty when the bundle is usable.
    std::string Error() const;
    // After a successful end: the checked bundle in the cache.
    const std::optional<CachedBundle>& Bundle() const { return bundle_; }
    // The bundle came from the cache, with no network traffic.
    bool FromCache() const { return fromCache_; }
    // The level files the bundle carries, as paths to open.
    std::vector<std::string> ScenePaths() const;
    // Blocks until the end (tools and tests; the game polls IsDone instead).
    void Wait();

private:
    friend class ContentBundles;
    BundleLoad() = default;
    void Fetch(std::string url, std::string name, int version, ContentCache cache, BundlePublicKey key,
               DownloadSettings settings);
    void Finish(std::string error);

    std::atomic<float> fetched_{0};  // of the transfer
    std::atomic<float> progress_{0};
    std::atomic<bool> done_{false};
    std::atomic<bool> cancel_{false};
    mutable std::mutex mutex_;
    std::string error_;
    std::optional<CachedBundle> bundle_;
    bool fromCache_ = false;
    std::thread worker_;
};

class ContentBundles {
public:
    // The key bundles must be signed with; the program installs the one it was built with.
    static void SetPublicKey(const BundlePublicKey& key);
    static void SetSettings(const DownloadSettings& settings);
    static DownloadSettings Settings();
    // Where bundles are fetched from, without the file name ("file:///...", "https://host/dir").
    // Empty restores the default: the bundles the build made, beside the installed program.
    static void SetAddress(std::string address);
    static std::string Address();
    static std::string UrlFor(const std::string& levelName);

    static bool IsCacheReady();
    // Starts loading the bundle at `url` at `version` from the cache or by download.
    static std::shared_ptr<BundleLoad> LoadFromCacheOrDownload(const std::string& url, int version);
    // The cache key of a bundle's address: its file name without ".bundle"; empty when that
    // is not a plain name.
    static std::string NameOf(const std::string& url);
};

}  // namespace ocels
