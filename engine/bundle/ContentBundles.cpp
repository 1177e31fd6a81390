#include "engine/bundle/ContentBundles.h"

#include <curl/curl.h>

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

struct Transfer {
    std::atomic<float>* progress;
    std::atomic<bool>* cancel;
    std::string body;
    std::uint64_t max;
    bool tooLarge = false;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->max) {
        t->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (total > 0) {
        if (static_cast<std::uint64_t>(total) > t->max) {
            t->tooLarge = true;
            return 1;
        }
        // The last step, checking and unpacking, is left for the end.
        t->progress->store(0.99f * static_cast<float>(now) / static_cast<float>(total));
    }
    return t->cancel->load() ? 1 : 0;
}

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
    static std::once_flag curlInit;
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl) return Finish("the download cannot start (libcurl)");
    Transfer t{&progress_, &cancel_, {}, settings.maxBytes};
    char curlError[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http,file");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, settings.connectSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, settings.stallSeconds);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBytes));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
        return Finish("the bundle at " + url + " is larger than " + std::to_string(settings.maxBytes) + " bytes");
    if (rc != CURLE_OK)
        return Finish("the bundle at " + url + " cannot be fetched: " +
                      (curlError[0] ? std::string(curlError) : std::string(curl_easy_strerror(rc))));

    std::string error;
    BundleLimits limits;
    limits.maxArchiveBytes = settings.maxBytes;
    auto verified = BundleArchive::Read(t.body, key, limits, error);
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
