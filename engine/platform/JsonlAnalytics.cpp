#include "engine/platform/JsonlAnalytics.h"

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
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

// A run that was killed or ran out of disk mid-line leaves a torn last line; it is cut off so
// the next event starts a line of its own.
void CutTornTail(int fd, const std::filesystem::path& file) {
    struct stat st {};
    if (fstat(fd, &st) != 0 || st.st_size == 0) return;
    char last = '\n';
    if (pread(fd, &last, 1, st.st_size - 1) != 1 || last == '\n') return;
    // Back to the end of the last whole line.
    off_t end = st.st_size;
    char buf[4096];
    while (end > 0) {
        const off_t from = std::max<off_t>(0, end - static_cast<off_t>(sizeof buf));
        const ssize_t n = pread(fd, buf, static_cast<size_t>(end - from), from);
        if (n <= 0) return;
        const char* nl = static_cast<const char*>(memrchr(buf, '\n', static_cast<size_t>(n)));
        if (nl) {
            end = from + (nl - buf) + 1;
            break;
        }
        end = from;
    }
    if (ftruncate(fd, end) == 0)
        Log::Warn(file.string() + ": its last line was cut short (" + std::to_string(st.st_size - end) +
                  " bytes); removed");
}

JsonlAnalytics::JsonlAnalytics(const std::filesystem::path& file) : file_(file) {
    fd_ = open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Log::Error("analytics events are dropped: cannot open " + file_.string() + ": " + std::strerror(errno));
        failureLogged_ = true;
        return;
    }
    CutTornTail(fd_, file_);
}

std::vector<nlohmann::json> JsonlAnalytics::ReadEvents(const std::filesystem::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // A last line without its newline is torn; a line that is not an object is skipped too.
        if (in.eof()) break;
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object()) events.push_back(std::move(event));
    }
    return events;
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
    // One write per line: with O_APPEND the line lands whole at the end. A short write (a
    // full disk) is taken back, so the file only ever holds whole lines.
    struct stat before {};
    const bool sized = fstat(fd_, &before) == 0;
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = write(fd_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int why = errno;
            if (left < text.size() && sized && ftruncate(fd_, before.st_size) != 0) {
                // The torn line is cut at the next start.
            }
            if (!failureLogged_) Log::Error("cannot append to " + file_.string() + ": " + std::strerror(why));
            failureLogged_ = true;
            return;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
}

}  // namespace ocels
