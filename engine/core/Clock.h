#pragma once
// The calendar as the player's device sees it (local time). Tests fix it to a moment.
#include <ctime>
#include <optional>
#include <string>

namespace ocels {

class Clock {
public:
    // Seconds since the epoch: the fixed moment when one is set, else now.
    static std::time_t Now();
    // The local calendar time of Now().
    static std::tm LocalNow();
    // Now() in local time, written with a strftime format ("%d/%m/%Y %H:%M:%S").
    static std::string LocalText(const char* format);
    // Day of the year of Now(), 1 to 366.
    static int DayOfYear();
    // Makes Now() answer `moment` (tests); nothing goes back to the real clock.
    static void SetFixed(std::optional<std::time_t> moment);
    // The fixed moment, or nothing when Now() follows the system clock.
    static std::optional<std::time_t> fixed() { return fixed_; }

private:
    static inline std::optional<std::time_t> fixed_;
};

}  // namespace ocels
