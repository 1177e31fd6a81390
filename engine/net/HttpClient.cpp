#include "engine/net/HttpClient.h"

#include "engine/core/MainThread.h"
#include "engine/core/RuntimeLibrary.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace ocels {

namespace {

// libcurl is opened at the first request, not linked: with its TLS, Kerberos, LDAP and
// SSH libraries it was some forty of the libraries every start loaded and relocated
// before the first frame, and a game that talks to no server never needs it.
struct Curl {
    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_easy_init) init = nullptr;
    CURLcode (*setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*getinfo)(CURL*, CURLINFO, ...) = nullptr;
    decltype(&::curl_easy_perform) perform = nullptr;
    decltype(&::curl_easy_cleanup) cleanup = nullptr;
    decltype(&::curl_easy_strerror) strerror = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFree = nullptr;

    // The library, set up once, or null with the reason in `error`.
    static const Curl* Open(std::string& error) {
        static Curl c;
        static const std::string failure = c.Load();
        error = failure;
        return failure.empty() ? &c : nullptr;
    }

private:
    std::string Load() {
        static RuntimeLibrary lib("libcurl.so.4");
        lib.Get(globalInit, "curl_global_init");
        lib.Get(init, "curl_easy_init");
        lib.Get(setopt, "curl_easy_setopt");
        lib.Get(getinfo, "curl_easy_getinfo");
        lib.Get(perform, "curl_easy_perform");
        lib.Get(cleanup, "curl_easy_cleanup");
        lib.Get(strerror, "curl_easy_strerror");
        lib.Get(slistAppend, "curl_slist_append");
        lib.Get(slistFree, "curl_slist_free_all");
        std::string problem = lib.Problem();
        if (problem.empty()) globalInit(CURL_GLOBAL_DEFAULT);
        return problem;
    }
};

struct Transfer {
    HttpResponse* response;
    const std::atomic<bool>* cancel;
    std::atomic<float>* progress;
    std::uint64_t max;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->response->body.size() + n > t->max) {
        t->response->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    t->response->body.append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0) t->response->headers.clear();  // a redirect's next reply
    if (auto colon = line.find(':'); colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string value = line.substr(colon + 1);
        const auto first = value.find_first_not_of(" \t");
        const auto last = value.find_last_not_of(" \t\r\n");
        t->response->headers[name] = first == std::string::npos ? "" : value.substr(first, last - first + 1);
    }
    return n;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (total > 0) {
        if (static_cast<std::uint64_t>(total) > t->max) {
            t->response->tooLarge = true;
            return 1;
        }
        if (t->progress) t->progress->store(static_cast<float>(now) / static_cast<float>(total));
    }
    return t->cancel && t->cancel->load() ? 1 : 0;
}

}  // namespace

std::string HttpResponse::Problem() const {
    if (!error.empty()) return error;
    if (!Ok()) return "the server answered " + std::to_string(status);
    return {};
}

HttpResponse HttpClient::Perform(const HttpRequest& request, const std::atomic<bool>* cancel,
                                 std::atomic<float>* progress) {
    HttpResponse response;
    std::string why;
    const Curl* lib = Curl::Open(why);
    if (!lib) {
        response.error = "no request can be sent (" + why + ")";
        return response;
    }
    CURL* curl = lib->init();
    if (!curl) {
        response.error = "no request can be sent (libcurl)";
        return response;
    }
    const HttpLimits& limits = request.limits;
    Transfer t{&response, cancel, progress, limits.maxBytes};
    char curlError[CURL_ERROR_SIZE] = "";
    curl_slist* headers = nullptr;
    for (const auto& h : request.headers) headers = lib->slistAppend(headers, h.c_str());

    lib->setopt(curl, CURLOPT_URL, request.url.c_str());
    lib->setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->setopt(curl, CURLOPT_PROTOCOLS_STR, limits.allowFiles ? "https,http,file" : "https,http");
    lib->setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https,http");
    lib->setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib->setopt(curl, CURLOPT_MAXREDIRS, 3L);
    lib->setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    lib->setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    lib->setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
    lib->setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    lib->setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib->setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!limits.caFile.empty()) lib->setopt(curl, CURLOPT_CAINFO, limits.caFile.c_str());
    if (request.method == "POST" || request.method == "PUT") {
        lib->setopt(curl, CURLOPT_POST, 1L);
        lib->setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        lib->setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        if (request.method == "PUT") lib->setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    } else if (request.method != "GET") {
        response.error = "the request method " + request.method + " is not one this client sends";
        lib->cleanup(curl);
        lib->slistFree(headers);
        return response;
    }
    if (headers) lib->setopt(curl, CURLOPT_HTTPHEADER, headers);
    lib->setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    lib->setopt(curl, CURLOPT_WRITEDATA, &t);
    lib->setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    lib->setopt(curl, CURLOPT_HEADERDATA, &t);
    lib->setopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    lib->setopt(curl, CURLOPT_XFERINFODATA, &t);
    lib->setopt(curl, CURLOPT_ERRORBUFFER, curlError);

    const CURLcode rc = lib->perform(curl);
    long status = 0;
    lib->getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    lib->cleanup(curl);
    lib->slistFree(headers);
    response.status = status;
    if (rc == CURLE_FILESIZE_EXCEEDED) response.tooLarge = true;
    if (response.tooLarge) {
        response.body.clear();
        response.error = "the reply from " + request.url + " is larger than " + std::to_string(limits.maxBytes) +
                         " bytes";
    } else if (rc != CURLE_OK) {
        response.body.clear();
        response.error = request.url + " cannot be reached: " +
                         (curlError[0] ? std::string(curlError) : std::string(lib->strerror(rc)));
    } else if (progress) {
        progress->store(1.0f);
    }
    return response;
}

// ---- transfers on threads of their own ------------------------------------------------

struct HttpCall::State {
    HttpRequest request;
    HttpClient::Done onDone;  // touched on the main thread only
    std::atomic<bool> cancel{false};
    std::atomic<float> progress{0};
    std::atomic<bool> done{false};
    HttpResponse response;  // written by the worker before `done`
    mutable std::mutex mutex;
    mutable std::condition_variable ended;
};

namespace {

// The transfers still running. A dropped handle lets its transfer run out on its own
// (cancelled, it ends at curl's next progress call, within about a second) rather than
// holding the frame that dropped it; at exit the last ones are cancelled and waited for.
class Workers {
public:
    // Never destroyed (a late worker still reports its end); drained once at exit.
    static Workers& Get() {
        static Workers* w = new Workers();
        static Drain atExit{w};
        return *w;
    }
    void Started(HttpCall::State* s) {
        std::lock_guard lock(mutex_);
        running_.insert(s);
    }
    void Ended(HttpCall::State* s) {
        std::lock_guard lock(mutex_);
        running_.erase(s);
        idle_.notify_all();
    }
private:
    struct Drain {
        Workers* w;
        ~Drain() {
            std::unique_lock lock(w->mutex_);
            for (auto* s : w->running_) s->cancel = true;
            w->idle_.wait_for(lock, std::chrono::seconds(3), [this] { return w->running_.empty(); });
        }
    };

    std::mutex mutex_;
    std::condition_variable idle_;
    std::unordered_set<HttpCall::State*> running_;
};

}  // namespace

std::shared_ptr<HttpCall> HttpClient::Send(HttpRequest request, Done onDone) {
    auto state = std::make_shared<HttpCall::State>();
    state->request = std::move(request);
    state->onDone = std::move(onDone);
    Workers::Get().Started(state.get());
    std::thread([state] {
        HttpResponse response = Perform(state->request, &state->cancel, &state->progress);
        {
            std::lock_guard lock(state->mutex);
            state->response = std::move(response);
            state->done = true;
        }
        state->ended.notify_all();
        std::weak_ptr<HttpCall::State> weak = state;
        MainThread::Post([weak] {
            auto s = weak.lock();
            if (!s || s->cancel || !s->onDone) return;
            auto done = std::move(s->onDone);
            s->onDone = nullptr;
            done(s->response);
        });
        Workers::Get().Ended(state.get());
    }).detach();
    return std::shared_ptr<HttpCall>(new HttpCall(std::move(state)));
}

HttpCall::~HttpCall() { Cancel(); }

bool HttpCall::IsDone() const { return state_->done.load(); }

float HttpCall::Progress() const { return state_->done ? 1.0f : state_->progress.load(); }

const HttpResponse& HttpCall::Response() const { return state_->response; }

void HttpCall::Cancel() {
    state_->cancel = true;
    state_->onDone = nullptr;  // released here, on the main thread
}

void HttpCall::Wait() const {
    std::unique_lock lock(state_->mutex);
    state_->ended.wait(lock, [this] { return state_->done.load(); });
}

}  // namespace ocels
