#pragma once
// An analytics service that records what it was sent. A test installs it with
// ScopedEngineServices.
#include "engine/platform/AnalyticsService.h"

#include <optional>

namespace ocels {

class FakeAnalytics : public AnalyticsService {
public:
    struct Event {
        std::string name;
        AnalyticsParams params;

        // The value of parameter `key`, if the event carries it.
        std::optional<AnalyticsValue> Param(std::string_view key) const;
        std::vector<std::string> Keys() const;
    };

    FakeAnalytics() = default;
    FakeAnalytics(const FakeAnalytics&) = delete;
    FakeAnalytics& operator=(const FakeAnalytics&) = delete;

    void SendEvent(std::string_view name, const AnalyticsParams& params) override;

    const std::vector<Event>& events() const { return events_; }
    // How many events named `name` were sent.
    size_t Count(std::string_view name) const;
    // The last event named `name`, or null.
    const Event* Last(std::string_view name) const;
    void Clear() { events_.clear(); }

private:
    std::vector<Event> events_;
};

}  // namespace ocels
