#pragma once
// A snapshot server on 127.0.0.1 for the cloud save's tests, speaking the protocol of
// HttpSnapshots: snapshots by name with a version in the ETag, PUT refused with 412 when
// its If-Match is not the stored version. A test may replace any answer (a reply of the
// wrong shape) or stall the server. Header values arrive percent-decoded (the server
// library decodes them) and are sent back encoded.
#include "tests/support/LoopbackServer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace ocels::test {

class SnapshotServer {
public:
    struct Stored {
        std::string data, description, playedTime, progress;
        int version = 0;
    };

    SnapshotServer() {
        server.Handle("/snapshots", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            std::string list = "[";
            for (auto& [name, s] : stored_) {
                if (list.size() > 1) list += ",";
                list += "{\"name\":\"" + name + "\",\"version\":" + std::to_string(s.version) + "}";
            }
            res.set_content(list + "]", "application/json");
        });
    }
    // Serves the snapshot `name` at its address.
    void Add(const std::string& name) {
        server.Handle("/snapshots/" + name, [this, name](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // A stalled server takes the request and says nothing.
            stalled_.wait(lock, [this] { return !stall_; });
            auto it = stored_.find(name);
            if (req.method == "GET") {
                if (it == stored_.end()) {
                    res.status = 404;
                    return;
                }
                res.set_header("ETag", "\"" + std::to_string(it->second.version) + "\"");
                res.set_header("X-Snapshot-Description", httplib::detail::encode_query_param(it->second.description));
                res.set_header("X-Snapshot-Played-Time", it->second.playedTime);
                res.set_header("X-Snapshot-Progress", it->second.progress);
                res.set_content(it->second.data, "application/octet-stream");
                return;
            }
            const int have = it == stored_.end() ? 0 : it->second.version;
            const std::string match = req.get_header_value("If-Match");
            const bool fresh = req.get_header_value("If-None-Match") == "*";
            if ((fresh && have != 0) || (!fresh && match != "\"" + std::to_string(have) + "\"")) {
                res.status = 412;
                return;
            }
            Stored& s = stored_[name];
            s = {req.body, req.get_header_value("X-Snapshot-Description"), req.get_header_value("X-Snapshot-Played-Time"),
                 req.get_header_value("X-Snapshot-Progress"), have + 1};
            res.status = have == 0 ? 201 : 200;
            res.set_header("ETag", "\"" + std::to_string(s.version) + "\"");
        });
    }
    Stored Get(const std::string& name) {
        std::lock_guard lock(mutex_);
        return stored_[name];
    }
    void Put(const std::string& name, Stored s) {
        std::lock_guard lock(mutex_);
        stored_[name] = std::move(s);
    }
    std::string Address() const { return server.Url(""); }
    // From now on the snapshot requests get no answer until Release (or the end).
    void Stall() {
        std::lock_guard lock(mutex_);
        stall_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            stall_ = false;
        }
        stalled_.notify_all();
    }
    ~SnapshotServer() { Release(); }

private:
    std::mutex mutex_;
    std::condition_variable stalled_;
    bool stall_ = false;
    std::map<std::string, Stored> stored_;

public:
    // Last, so it goes first: its end waits for the answers still running, which use the
    // snapshots above.
    LoopbackServer server;
};

}  // namespace ocels::test
