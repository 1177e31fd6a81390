#pragma once
// The desktop's analytics: one JSON object per event, appended to analytics.jsonl in the
// data folder ({"time": ..., "event": ..., "params": {...}}, parameters in order). The
// file only ever ends in a whole line: a write cut short is taken back.
#include "engine/platform/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

namespace ocels {

class JsonlAnalytics : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // Appends to `file`, created when missing. A file that cannot be opened is logged and
    // events are then dropped.
    explicit JsonlAnalytics(const std::filesystem::path& file);
    // analytics.jsonl in the data folder.
    JsonlAnalytics();
    ~JsonlAnalytics() override;
    JsonlAnalytics(const JsonlAnalytics&) = delete;
    JsonlAnalytics& operator=(const JsonlAnalytics&) = delete;

    void SendEvent(std::string_view name, const AnalyticsParams& params) override;

    const std::filesystem::path& file() const { return file_; }

    // The events of a log, oldest first; a torn last line (a run killed mid-write) is skipped.
    static std::vector<nlohmann::json> ReadEvents(const std::filesystem::path& file);

private:
    std::filesystem::path file_;
    int fd_ = -1;
    bool failureLogged_ = false;
};

}  // namespace ocels
