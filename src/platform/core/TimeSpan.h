/*
 * Keeps a length of time as one signed 64-bit tick count and works out each reading from it on
 * demand. The constructors and the From functions turn other units into ticks; the part getters
 * split the count into days, hours and smaller pieces, while the Total getters give the whole
 * length in one unit. Subtraction and the compound operators all go through the one operator+.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brinehold {

/// A length of time in ticks of 100 nanoseconds. Arithmetic saturates.
class TimeSpan {
public:
    // A millisecond is 1,000,000 nanoseconds, hence 10,000 ticks; the larger units multiply up
    // from here.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    // The parts may exceed their usual ranges and carry over: (0, 90, 0) makes 54,000,000,000
    // ticks, which read back as Hours() 1 and Minutes() 30.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    /// These round to the nearest millisecond.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);
    /// Reads what ToString() writes.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks; }
    // Division truncates towards zero, so the parts of a negative span are negative or zero: -90
    // minutes gives Hours() -1 and Minutes() -30.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    // Unlike Hours(), this keeps the fraction and does not wrap at a day: 36 hours read 36 here,
    // but 12 there.
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    /// The absolute value.
    TimeSpan Duration() const { return ticks < 0 ? -*this : *this; }

    /// Without a format, "[-][d.]hh:mm:ss[.fffffff]". A format is made of d, h, m, s and f runs and shows no sign.
    std::string ToString(std::string_view format = {}) const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

}  // namespace brinehold
