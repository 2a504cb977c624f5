#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/TimeSpan.h"

namespace brinehold {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and time of day between the years 1 and 9999, in ticks since 0001-01-01, which is also the default.
/// It remembers whether it is UTC or local, but comparing and subtracting look at the ticks alone. Leaving the range
/// throws. The current time comes from Time::UtcNow().
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// Reads ISO 8601, where a space may replace the T, or "MM/dd/yyyy HH:mm:ss". The time of day may be missing.
    /// "Z" gives a UTC time, an offset gives the same moment in local time.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Throws FormatError.
    static DateTime Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// Sunday is 0.
    int DayOfWeek() const;
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    DateTime AddTicks(std::int64_t count) const { return *this + TimeSpan(count); }
    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    /// The same reading of the clock, labelled differently.
    DateTime WithKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }
    /// An unspecified time counts as local here.
    DateTime ToUniversalTime() const;
    /// An unspecified time counts as UTC here and in the Unix times.
    DateTime ToLocalTime() const;
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    /// "2024-03-09T17:05:00.25Z": the fraction only where there is one, then "Z", the local offset or nothing.
    std::string ToIsoString() const;
    /// "o", "s", "u", "r", "d", or a pattern such as "yyyy-MM-dd HH:mm:ss"; "MM/dd/yyyy HH:mm:ss" by default.
    std::string ToString(std::string_view format = {}) const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks) + span).Ticks(), kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace brinehold
