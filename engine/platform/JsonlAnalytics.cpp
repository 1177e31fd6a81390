#include "engine/platform/JsonlAnalytics.h"

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace ocels {

namespace {

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t secs = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[40];
    size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    std::snprintf(buf + n, sizeof buf - n, ".%03dZ", static_cast<int>(ms));
    return buf;
}

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    return std::visit(
        [&](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            // Through the shortest text, so 0.1f is written 0.1 and not 0.10000000149011612.
            if constexpr (std::is_same_v<T, float>) return std::strtod(ToText(value).c_str(), nullptr);
            else return v;
        },
        value);
}

}  // namespace

JsonlAnalytics::JsonlAnalytics(const std::filesystem::path& file) : file_(file) {
    fd_ = open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Log::Error("analytics events are dropped: cannot open " + file_.string() + ": " + std::strerror(errno));
        failureLogged_ = true;
    }
}

JsonlAnalytics::JsonlAnalytics() : JsonlAnalytics(DataFolder::File(kFileName)) {}

JsonlAnalytics::~JsonlAnalytics() {
    if (fd_ >= 0) close(fd_);
}

void JsonlAnalytics::SendEvent(std::string_view name, const AnalyticsParams& params) {
    if (fd_ < 0) return;
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["event"] = name;
    auto& out = line["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) out[key] = ToJson(value);
    // Bad UTF-8 in a text is replaced rather than thrown: an event must never stop the game.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // One write per line: with O_APPEND the line lands whole at the end, even with two writers.
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = write(fd_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (!failureLogged_) Log::Error("cannot append to " + file_.string() + ": " + std::strerror(errno));
            failureLogged_ = true;
            return;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
}

}  // namespace ocels
