/*
 * Sends messages to one shared spdlog logger and to the Capture objects alive at the time. The
 * logger starts with a stderr sink, ToFile adds file sinks behind it, and SetConsoleLevel relies
 * on that order to find the console.
 */
#include "engine/core/Log.h"

#include <spdlog/spdlog.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <memory>

namespace ocels::Log {
namespace {

struct State {
    std::shared_ptr<spdlog::logger> logger;
    std::vector<Capture*> captures;
    State() {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        logger = std::make_shared<spdlog::logger>("ocels", console);
        logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        // The logger lets debug messages through so that each sink can apply its own level.
        logger->set_level(spdlog::level::debug);
    }
};

State& state() {
    // Built on first use, so logging also works from other files' static initialisers.
    static State s;
    return s;
}

void write(Level level, const std::string& message) {
    auto& s = state();
    // Captures record before any level filtering, so they also hold messages the console hides.
    for (auto* c : s.captures) c->Record(level, message);
    switch (level) {
        case Level::Debug: s.logger->debug(message); break;
        case Level::Info: s.logger->info(message); break;
        case Level::Warn: s.logger->warn(message); break;
        case Level::Error: s.logger->error(message); break;
        case Level::Off: break;
    }
}

}  // namespace

void Debug(const std::string& m) { write(Level::Debug, m); }
void Info(const std::string& m) { write(Level::Info, m); }
void Warn(const std::string& m) { write(Level::Warn, m); }
void Error(const std::string& m) { write(Level::Error, m); }

void ToFile(const std::string& path) {
    // The false means append: an existing file keeps its content.
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
    sink->set_level(spdlog::level::debug);
    state().logger->sinks().push_back(sink);
}

void SetConsoleLevel(Level level) {
    // Indexed by the numeric value of Level, so the order here must match the enum's.
    static const spdlog::level::level_enum map[] = {spdlog::level::debug, spdlog::level::info,
                                                    spdlog::level::warn, spdlog::level::err, spdlog::level::off};
    // front() is the console only because ToFile appends at the back. Setting the sink's level
    // rather than the logger's leaves file output at debug.
    state().logger->sinks().front()->set_level(map[static_cast<int>(level)]);
}

// The list stores bare pointers, so the destructor must remove this one before the object goes
// away.
Capture::Capture() { state().captures.push_back(this); }
Capture::~Capture() {
    auto& c = state().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
bool Capture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }
// Counts matching lines, not occurrences: a line containing the fragment twice adds one. An empty
// fragment matches each line.
size_t Capture::Count(const std::string& fragment) const {
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& l) {
        return l.second.find(fragment) != std::string::npos;
    }));
}

}  // namespace ocels::Log
