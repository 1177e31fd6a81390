#include "engine/bundle/ContentBundles.h"

#include "engine/net/HttpClient.h"

#include <mutex>

namespace ocels {

namespace {

struct Config {
    std::mutex mutex;
    std::optional<BundlePublicKey> key;
    DownloadSettings settings;
    std::string address;
};
Config& config() {
    static Config c;
    return c;
}

std::string DefaultAddress() { return OCELS_DEFAULT_CONTENT_URL; }

}  // namespace

void ContentBundles::SetPublicKey(const BundlePublicKey& key) {
    std::lock_guard lock(config().mutex);
    config().key = key;
}

void ContentBundles::SetSettings(const DownloadSettings& settings) {
    std::lock_guard lock(config().mutex);
    config().settings = settings;
}

DownloadSettings ContentBundles::Settings() {
    std::lock_guard lock(config().mutex);
    return config().settings;
}

void ContentBundles::SetAddress(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    std::lock_guard lock(config().mutex);
    config().address = std::move(address);
}

std::string ContentBundles::Address() {
    std::lock_guard lock(config().mutex);
    return config().address.empty() ? DefaultAddress() : config().address;
}

std::string ContentBundles::UrlFor(const std::string& levelName) { return Address() + "/" + levelName + ".bundle"; }

bool ContentBundles::IsCacheReady() { return ContentCache::Default().Ready(); }

std::string ContentBundles::NameOf(const std::string& url) {
    std::string file = url.substr(url.find_last_of('/') + 1);
    if (auto q = file.find_first_of("?#"); q != std::string::npos) file.resize(q);
    const std::string ext = ".bundle";
    if (file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0)
        file.resize(file.size() - ext.size());
    return IsSafeBundleName(file) ? file : std::string();
}

std::shared_ptr<BundleLoad> ContentBundles::LoadFromCacheOrDownload(const std::string& url, int version) {
    std::shared_ptr<BundleLoad> load(new BundleLoad());
    std::optional<BundlePublicKey> key;
    DownloadSettings settings;
    {
        std::lock_guard lock(config().mutex);
        key = config().key;
        settings = config().settings;
    }
    if (!key) {
        load->Finish("no bundle signing key is installed; bundles cannot be checked");
        return load;
    }
    const std::string name = NameOf(url);
    if (name.empty()) {
        load->Finish("the bundle address " + url + " does not end in a plain NAME.bundle");
        return load;
    }
    ContentCache cache = ContentCache::Default();
    if (!cache.Ready()) {
        load->Finish("the content cache " + cache.Root().string() + " cannot be written");
        return load;
    }
    if (auto cached = cache.Open(name, version, *key)) {
        load->bundle_ = std::move(cached);
        load->fromCache_ = true;
        load->Finish({});
        return load;
    }
    // A file on this machine is read at once (a few milliseconds, and a headless run stays
    // the same frame for frame); the network gets a thread of its own.
    if (url.rfind("file://", 0) == 0) load->Fetch(url, name, version, cache, *key, settings);
    else load->worker_ = std::thread(&BundleLoad::Fetch, load.get(), url, name, version, cache, *key, settings);
    return load;
}

BundleLoad::~BundleLoad() {
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

// The last step, checking and unpacking, is left for the end.
float BundleLoad::Progress() const { return done_ ? progress_.load() : 0.99f * fetched_.load(); }

std::string BundleLoad::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void BundleLoad::Wait() {
    if (worker_.joinable()) worker_.join();
}

std::vector<std::string> BundleLoad::ScenePaths() const {
    std::vector<std::string> paths;
    if (!bundle_) return paths;
    for (const auto& f : bundle_->manifest.files)
        if (f.path.size() > 6 && f.path.compare(f.path.size() - 6, 6, ".level") == 0)
            paths.push_back((bundle_->folder / f.path).string());
    return paths;
}

void BundleLoad::Finish(std::string error) {
    {
        std::lock_guard lock(mutex_);
        error_ = std::move(error);
    }
    if (error_.empty()) progress_ = 1.0f;
    done_ = true;
}

void BundleLoad::Fetch(std::string url, std::string name, int version, ContentCache cache, BundlePublicKey key,
                       DownloadSettings settings) {
    HttpRequest request;
    request.url = url;
    request.limits.connectSeconds = settings.connectSeconds;
    request.limits.stallSeconds = settings.stallSeconds;
    request.limits.maxBytes = settings.maxBytes;
    request.limits.caFile = settings.caFile;
    request.limits.allowFiles = true;
    const HttpResponse reply = HttpClient::Perform(request, &cancel_, &fetched_);
    if (reply.tooLarge)
        return Finish("the bundle at " + url + " is larger than " + std::to_string(settings.maxBytes) + " bytes");
    if (!reply.Ok()) return Finish("the bundle at " + url + " cannot be fetched: " + reply.Problem());

    std::string error;
    BundleLimits limits;
    limits.maxArchiveBytes = settings.maxBytes;
    auto verified = BundleArchive::Read(reply.body, key, limits, error);
    if (!verified) return Finish("the bundle at " + url + " is refused: " + error);
    if (verified->manifest.level != name || verified->manifest.version != version)
        return Finish("the bundle at " + url + " holds " + verified->manifest.level + " version " +
                      std::to_string(verified->manifest.version) + ", not " + name + " version " +
                      std::to_string(version));
    auto installed = cache.Install(name, *verified, error);
    if (!installed) return Finish("the bundle at " + url + " cannot be kept: " + error);
    bundle_ = std::move(installed);
    Finish({});
}

}  // namespace ocels
