#include "engine/platform/Clock.h"

namespace ocels {

std::time_t Clock::Now() { return fixed_ ? *fixed_ : std::time(nullptr); }

std::tm Clock::LocalNow() {
    std::time_t t = Now();
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

int Clock::DayOfYear() { return LocalNow().tm_yday + 1; }

void Clock::SetFixed(std::optional<std::time_t> moment) { fixed_ = moment; }

}  // namespace ocels
