#include "engine/core/Clock.h"

namespace ocels {

std::time_t Clock::Now() { return fixed_ ? *fixed_ : std::time(nullptr); }

std::tm Clock::LocalNow() {
    std::time_t t = Now();
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::string Clock::LocalText(const char* format) {
    std::tm local = LocalNow();
    char buf[64];
    size_t n = std::strftime(buf, sizeof buf, format, &local);
    return std::string(buf, n);
}

int Clock::DayOfYear() { return LocalNow().tm_yday + 1; }

void Clock::SetFixed(std::optional<std::time_t> moment) { fixed_ = moment; }

}  // namespace ocels
