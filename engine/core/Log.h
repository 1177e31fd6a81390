#pragma once
// The engine's log. Game code logs through these calls only; spdlog stays behind them.
#include <string>
#include <vector>
#include <functional>

namespace ocels::Log {

enum class Level { Debug, Info, Warn, Error, Off };  // Off: only for SetConsoleLevel

void Debug(const std::string& message);
void Info(const std::string& message);
void Warn(const std::string& message);
void Error(const std::string& message);

// Sends every later line to `path` as well as to the console.
void ToFile(const std::string& path);
// Console output below `level` is dropped (tests keep the console quiet; Off drops it all).
void SetConsoleLevel(Level level);

// Records every line while alive; tests assert on what was logged.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::pair<Level, std::string>>& Lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;
    size_t Count(const std::string& fragment) const;
    void Record(Level level, const std::string& line) { lines_.emplace_back(level, line); }
private:
    std::vector<std::pair<Level, std::string>> lines_;
};

}  // namespace ocels::Log
