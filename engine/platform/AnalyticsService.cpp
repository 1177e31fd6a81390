#include "engine/platform/AnalyticsService.h"

#include "engine/core/Log.h"

#include <charconv>

namespace ocels {

namespace {

class DroppingAnalytics final : public AnalyticsService {
public:
    void SendEvent(std::string_view name, const AnalyticsParams&) override {
        Log::Debug("analytics event '" + std::string(name) + "' dropped: no service installed");
    }
};

AnalyticsService* s_analytics = nullptr;

}  // namespace

AnalyticsService& AnalyticsService::Current() {
    static DroppingAnalytics dropping;
    return s_analytics ? *s_analytics : dropping;
}

void AnalyticsService::SetCurrent(AnalyticsService* service) { s_analytics = service; }
AnalyticsService* AnalyticsService::installed() { return s_analytics; }

std::string ToText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                // Shortest text that reads back as the same number (0.1f is "0.1").
                char buf[32];
                auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
                return std::string(buf, end);
            }
        },
        value);
}

}  // namespace ocels
