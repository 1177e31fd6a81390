#include "engine/platform/FakeAnalytics.h"

#include <algorithm>

namespace ocels {

std::optional<AnalyticsValue> FakeAnalytics::Event::Param(std::string_view key) const {
    for (const auto& [k, v] : params)
        if (k == key) return v;
    return std::nullopt;
}

std::vector<std::string> FakeAnalytics::Event::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : params) keys.push_back(k);
    return keys;
}

void FakeAnalytics::SendEvent(std::string_view name, const AnalyticsParams& params) {
    events_.push_back(Event{std::string(name), params});
}

size_t FakeAnalytics::Count(std::string_view name) const {
    return static_cast<size_t>(
        std::count_if(events_.begin(), events_.end(), [&](const Event& e) { return e.name == name; }));
}

const FakeAnalytics::Event* FakeAnalytics::Last(std::string_view name) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

}  // namespace ocels
