#pragma once
// The engine's web client: GET, PUT and POST with headers and a body, over HTTPS with the
// certificate and host checked (or plain HTTP, for a server on this machine). Every
// transfer is bounded: a connection that does not come up in `connectSeconds`, a transfer
// that moves no byte for `stallSeconds` and a reply over `maxBytes` all end it with an
// error. libcurl is opened at the first request, not linked.
//
// Two ways to send:
//   - HttpClient::Send runs the transfer on a thread of its own and hands the reply to a
//     callback on the main thread, at a frame after it arrived (engine/core/MainThread.h):
//     a slow or silent server never holds a frame up. Dropping the returned handle cancels
//     the transfer and the callback.
//   - HttpClient::Perform blocks the calling thread; for code that already runs on a
//     worker of its own (the level bundles).
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ocels {

struct HttpLimits {
    long connectSeconds = 10;
    // A transfer that moves no byte for this long is given up (a stalled server).
    long stallSeconds = 15;
    // The largest reply body taken; a larger one ends the transfer with `tooLarge`.
    std::uint64_t maxBytes = 1u << 20;
    // Certificates to trust instead of the system's (tests with their own authority).
    std::string caFile;
    // Also accept file:// addresses (content on this machine); off for anything a server names.
    bool allowFiles = false;
};

struct HttpRequest {
    std::string method = "GET";  // GET, PUT or POST
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;                  // sent with PUT and POST
    HttpLimits limits;
};

struct HttpResponse {
    long status = 0;  // the server's status code; 0 when none came (or for a file)
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    // Why the transfer failed (no connection, a stall, a bad certificate, too large); empty
    // when a reply came, whatever its status.
    std::string error;
    bool tooLarge = false;

    // A reply came and its status is a success (2xx; any file read counts).
    bool Ok() const { return error.empty() && (status == 0 || (status >= 200 && status < 300)); }
    // For a log line: the transport error, or the status of an unsuccessful reply.
    std::string Problem() const;
};

// One transfer in flight; see HttpClient::Send.
class HttpCall {
public:
    ~HttpCall();
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    bool IsDone() const;
    // 0 to 1 while the reply's size is known, else 0 until the end.
    float Progress() const;
    // After the end.
    const HttpResponse& Response() const;
    // Ends the transfer soon and drops the callback.
    void Cancel();
    // Blocks until the end (tools and tests; the game waits for its callback).
    void Wait() const;

    struct State;

private:
    friend class HttpClient;
    explicit HttpCall(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

class HttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;

    // Starts `request` on a thread of its own; `onDone` runs on the main thread when it ends,
    // unless the handle is dropped or cancelled first.
    static std::shared_ptr<HttpCall> Send(HttpRequest request, Done onDone = {});
    // Runs `request` on this thread until it ends. `cancel`, when set by another thread,
    // ends it early; `progress` follows it from 0 to 1 when the size is known.
    static HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr,
                                std::atomic<float>* progress = nullptr);
};

}  // namespace ocels
