#pragma once
// Where the game's analytics events go: a name and an ordered list of parameters.
// The application installs JsonlAnalytics; tests install FakeAnalytics; with nothing
// installed events are dropped.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ocels {

// A parameter value: a number, a flag or a text. A double or a size_t does not convert
// silently: pass a float or an int.
using AnalyticsValue = std::variant<bool, int, float, std::string>;
// Parameters in the order they were added; keys are unique.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // Reports one event. Never fails towards the caller; problems are logged.
    virtual void SendEvent(std::string_view name, const AnalyticsParams& params) = 0;

    // The installed service, or one that drops every event.
    static AnalyticsService& Current();
    // Installs `service` (not owned); null goes back to dropping events.
    static void SetCurrent(AnalyticsService* service);
    static AnalyticsService* installed();
};

// A value as a short text, for logs and test messages ("Rizuzi", "3", "true", "0.5").
std::string ToText(const AnalyticsValue& value);

}  // namespace ocels
