#pragma once
// A web server on 127.0.0.1 for the tests that talk to a server: serves files from a map
// (GET), answers any method at a path with a handler of the test's, keeps the requests it
// saw, can hold a response back (a stalled server) and can speak HTTPS with a certificate
// it makes for itself, which no system authority has signed.
// Debian's cpp-httplib is a built library; its pkg-config flags switch HTTPS on.
#include <httplib.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ocels::test {

// Writes a self-signed certificate for 127.0.0.1 and its key as PEM files.
inline void MakeSelfSignedCertificate(const std::filesystem::path& cert, const std::filesystem::path& key) {
    EVP_PKEY* pkey = EVP_EC_gen("P-256");
    X509* x = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -60);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, pkey);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(x, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, {NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(x, ext, -1);
        X509_EXTENSION_free(ext);
    }
    X509_sign(x, pkey, EVP_sha256());
    FILE* f = std::fopen(cert.c_str(), "w");
    PEM_write_X509(f, x);
    std::fclose(f);
    f = std::fopen(key.c_str(), "w");
    PEM_write_PrivateKey(f, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
    X509_free(x);
    EVP_PKEY_free(pkey);
}

class LoopbackServer {
public:
    // Plain HTTP, or HTTPS with the given certificate and key files.
    LoopbackServer() : server_(std::make_unique<httplib::Server>()) { Start(); }
    LoopbackServer(const std::string& cert, const std::string& key)
        : server_(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str())) {
        Start();
    }
    ~LoopbackServer() {
        Release();
        server_->stop();
        thread_.join();
    }

    void Serve(const std::string& path, std::string body) {
        std::lock_guard lock(mutex_);
        files_[path] = std::move(body);
    }
    // From now on, answers send their headers and then hold the body until Release().
    void Stall() { stall_ = true; }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        cv_.notify_all();
    }
    // Answers every method at `path` with `handler` (which sets the status and body).
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    void Handle(const std::string& path, Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_[path] = std::move(handler);
    }
    int requests() const { return requests_.load(); }
    struct Seen {
        std::string method, path, body;
        httplib::Headers headers;
    };
    // Every request so far, oldest first.
    std::vector<Seen> Requests() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::string Url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void Start() {
        auto answer = [this](const httplib::Request& req, httplib::Response& res) {
            ++requests_;
            std::string body;
            Handler handler;
            {
                std::lock_guard lock(mutex_);
                seen_.push_back({req.method, req.path, req.body, req.headers});
                if (auto h = handlers_.find(req.path); h != handlers_.end()) handler = h->second;
                else if (auto it = files_.find(req.path); req.method == "GET" && it != files_.end()) body = it->second;
                else {
                    res.status = 404;
                    return;
                }
            }
            if (handler) {
                handler(req, res);
                if (!stall_) return;
                body = res.body;
            }
            if (stall_) {
                res.set_content_provider(std::max<size_t>(body.size(), 1), "application/octet-stream",
                                         [this](size_t, size_t, httplib::DataSink&) {
                                             std::unique_lock lock(mutex_);
                                             cv_.wait(lock, [this] { return released_; });
                                             return false;
                                         });
                return;
            }
            res.set_content(body, "application/octet-stream");
        };
        server_->Get(R"(/(.*))", answer);
        server_->Post(R"(/(.*))", answer);
        server_->Put(R"(/(.*))", answer);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::atomic<bool> stall_{false};
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
    std::map<std::string, std::string> files_;
    std::map<std::string, Handler> handlers_;
    std::vector<Seen> seen_;
};

}  // namespace ocels::test
