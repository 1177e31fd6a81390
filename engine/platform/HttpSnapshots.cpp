#include "engine/platform/HttpSnapshots.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace ocels {

namespace {

constexpr const char* kDescription = "x-snapshot-description";
constexpr const char* kPlayedTime = "x-snapshot-played-time";
constexpr const char* kProgress = "x-snapshot-progress";
constexpr const char* kNotUnderstood = "the snapshot server's reply is not understood";

// A description may hold anything a player's game wrote: in a header it goes encoded, so
// no line break or other header can ride along.
std::string PercentEncode(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::optional<std::string> PercentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        if (i + 2 >= text.size()) return std::nullopt;
        auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        if (ec != std::errc() || end != text.data() + i + 3) return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

// A whole number >= 0 (the whole text), or nothing.
std::optional<int64_t> Count(std::string_view text) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < 0) return std::nullopt;
    return v;
}

// The version in an ETag ("3", W/"3" or 3).
std::optional<int64_t> VersionIn(std::string tag) {
    if (tag.starts_with("W/")) tag.erase(0, 2);
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') tag = tag.substr(1, tag.size() - 2);
    auto v = Count(tag);
    return v && *v >= 1 ? v : std::nullopt;
}

std::optional<std::string> Header(const HttpResponse& r, const char* name) {
    auto it = r.headers.find(name);
    return it == r.headers.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// The snapshot a GET brought, or nothing when the reply is not one.
std::optional<Snapshot> SnapshotIn(const HttpResponse& r, const std::string& name) {
    auto tag = Header(r, "etag");
    auto version = tag ? VersionIn(*tag) : std::nullopt;
    if (!version) return std::nullopt;
    Snapshot s;
    s.name = name;
    s.data = r.body;
    s.version = *version;
    if (auto d = Header(r, kDescription)) {
        auto text = PercentDecode(*d);
        if (!text) return std::nullopt;
        s.metadata.description = *text;
    }
    for (auto [header, field] : {std::pair{kPlayedTime, &s.metadata.playedTimeMillis}, {kProgress, &s.metadata.progressValue}}) {
        auto h = Header(r, header);
        if (!h) continue;
        auto v = Count(*h);
        if (!v) return std::nullopt;
        *field = *v;
    }
    return s;
}

std::optional<std::vector<Snapshot>> ListIn(const std::string& body) {
    const auto j = nlohmann::json::parse(body, nullptr, false);
    if (!j.is_array()) return std::nullopt;
    std::vector<Snapshot> out;
    for (const auto& e : j) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() ||
            !SnapshotService::IsValidName(e["name"].get<std::string>()) || !e.contains("version") ||
            !e["version"].is_number_integer() || e["version"].get<int64_t>() < 1)
            return std::nullopt;
        Snapshot s;
        s.name = e["name"].get<std::string>();
        s.version = e["version"].get<int64_t>();
        const auto d = e.find("description");
        const auto p = e.find("playedTimeMillis");
        const auto g = e.find("progressValue");
        if ((d != e.end() && !d->is_string()) || (p != e.end() && !p->is_number_integer()) ||
            (g != e.end() && !g->is_number_integer()))
            return std::nullopt;
        if (d != e.end()) s.metadata.description = d->get<std::string>();
        if (p != e.end()) s.metadata.playedTimeMillis = p->get<int64_t>();
        if (g != e.end()) s.metadata.progressValue = g->get<int64_t>();
        out.push_back(std::move(s));
    }
    return out;
}

std::string Failed(const HttpResponse& r) { return "the snapshot server cannot be reached: " + r.Problem(); }

}  // namespace

HttpLimits HttpSnapshots::DefaultLimits() {
    HttpLimits l;
    l.connectSeconds = 5;
    l.stallSeconds = 10;
    l.maxBytes = kMaxReply;
    return l;
}

HttpSnapshots::HttpSnapshots(std::string address, HttpLimits limits) : address_(std::move(address)), limits_(limits) {
    while (!address_.empty() && address_.back() == '/') address_.pop_back();
    limits_.allowFiles = false;
}

void HttpSnapshots::Send(HttpRequest request, HttpClient::Done done) {
    // Finished calls are let go; the ones in flight stay held, or dropping them would cancel.
    std::erase_if(calls_, [](const std::shared_ptr<HttpCall>& c) { return c->IsDone(); });
    request.limits = limits_;
    calls_.push_back(HttpClient::Send(std::move(request), std::move(done)));
}

void HttpSnapshots::Open(const std::string& name, bool createIfMissing, SnapshotConflictPolicy, OpenDone done) {
    if (!IsValidName(name)) {
        MainThread::Post([name, done = std::move(done)] { done({{"'" + name + "' cannot name a snapshot"}, {}}); });
        return;
    }
    HttpRequest get;
    get.url = address_ + "/snapshots/" + name;
    Send(std::move(get), [name, createIfMissing, done = std::move(done)](const HttpResponse& r) {
        SnapshotOpenResult out;
        if (r.error.empty() && r.status == 404) {
            if (createIfMissing) out.snapshot.name = name;
            else out.status.error = "there is no snapshot '" + name + "'";
        } else if (!r.Ok()) {
            out.status.error = Failed(r);
        } else if (auto s = SnapshotIn(r, name)) {
            out.snapshot = std::move(*s);
        } else {
            Log::Warn(std::string(kNotUnderstood) + " (snapshot '" + name + "')");
            out.status.error = kNotUnderstood;
        }
        done(out);
    });
}

void HttpSnapshots::Commit(const Snapshot& opened, std::string data, SnapshotMetadata metadata, CommitDone done) {
    if (!IsValidName(opened.name)) {
        MainThread::Post([name = opened.name, done = std::move(done)] { done({"'" + name + "' cannot name a snapshot"}); });
        return;
    }
    HttpRequest put;
    put.method = "PUT";
    put.url = address_ + "/snapshots/" + opened.name;
    put.body = std::move(data);
    put.headers = {
        "Content-Type: application/octet-stream",
        opened.version > 0 ? "If-Match: \"" + std::to_string(opened.version) + "\"" : "If-None-Match: *",
        std::string("X-Snapshot-Description: ") + PercentEncode(metadata.description),
        std::string("X-Snapshot-Played-Time: ") + std::to_string(std::max<int64_t>(metadata.playedTimeMillis, 0)),
        std::string("X-Snapshot-Progress: ") + std::to_string(std::max<int64_t>(metadata.progressValue, 0)),
    };
    const int64_t next = opened.version + 1;
    Send(std::move(put), [next, done = std::move(done)](const HttpResponse& r) {
        SnapshotStatus out;
        if (r.error.empty() && r.status == 412) {
            out.conflict = true;
            out.error = "the snapshot was saved elsewhere in the meantime; that save is kept";
        } else if (!r.Ok()) {
            out.error = Failed(r);
        } else if (auto tag = Header(r, "etag"); !tag || VersionIn(*tag) != next) {
            // Stored, perhaps, but not as the version it had to become.
            out.error = kNotUnderstood;
        }
        done(out);
    });
}

void HttpSnapshots::List(ListDone done) {
    HttpRequest get;
    get.url = address_ + "/snapshots";
    Send(std::move(get), [done = std::move(done)](const HttpResponse& r) {
        SnapshotListResult out;
        if (!r.Ok()) out.status.error = Failed(r);
        else if (auto list = ListIn(r.body)) out.snapshots = std::move(*list);
        else out.status.error = kNotUnderstood;
        done(out);
    });
}

}  // namespace ocels
