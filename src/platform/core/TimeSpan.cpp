/*
 * Builds, parses, prints and adds time spans held as a count of ticks. The `From` functions pass
 * through each smaller unit down to milliseconds, where the value is rounded and limited. Sums
 * that do not fit stop at plus or minus `MaxTicks` instead of wrapping round.
 */
#include "platform/core/TimeSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Numbers.h"
#include "platform/core/TimePattern.h"

namespace brinehold {
namespace {

constexpr std::int64_t MaxTicks = std::numeric_limits<std::int64_t>::max();

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr std::int64_t Limit = MaxTicks / TicksPerMillisecond;
    const std::int64_t whole = Numbers::TruncateToInt64(std::round(milliseconds));
    // Limited before the multiplication, which could otherwise overflow.
    return TimeSpan(std::clamp(whole, -Limit, Limit) * TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromMilliseconds(seconds * 1000);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromSeconds(minutes * 60);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromMinutes(hours * 60);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromHours(days * 24);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    TimePattern::Scanner scanner(text);
    const bool negative = scanner.Accept('-');
    int days = 0;
    // This may turn out to be the days, hence up to eight digits: in "1.02:03:04.5" the point
    // after the 1 moves it to `days`, and the hours are read afresh.
    int hours = scanner.Number(1, 8);
    if (scanner.Accept('.')) {
        days = hours;
        hours = scanner.Number(1, 2);
    }
    scanner.Expect(':');
    const int minutes = scanner.Number(1, 2);
    const int seconds = scanner.Accept(':') ? scanner.Number(1, 2) : 0;
    const TimeSpan fraction(scanner.Fraction());
    // Also turns down "30:00", as hours beyond 23 must be written as days.
    if (!scanner.Succeeded() || hours > 23 || minutes > 59 || seconds > 59) {
        return std::nullopt;
    }
    const TimeSpan span = FromDays(days) + TimeSpan(hours, minutes, seconds) + fraction;
    return negative ? -span : span;
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty()) {
        // The fields print without a sign, so a single minus goes in front.
        std::string pattern = ticks < 0 ? "-" : "";
        pattern += Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss";
        pattern += ticks % TicksPerSecond != 0 ? ".fffffff" : "";
        // The pattern is not empty now, so this calls itself just once. A day and two hours give
        // "1.02:00:00".
        return ToString(pattern);
    }
    return TimePattern::Fill(format, [this](char letter, int count) -> std::optional<std::string> {
        switch (letter) {
            case 'd':
                return TimePattern::Padded(Days(), count);
            case 'h':
                return TimePattern::Padded(Hours(), count);
            case 'm':
                return TimePattern::Padded(Minutes(), count);
            case 's':
                return TimePattern::Padded(Seconds(), count);
            case 'f':
                return TimePattern::FractionDigits(ticks, count);
            default:
                return std::nullopt;
        }
    });
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) {
        // A sum overflows only when both sides have the same sign, so this side's sign tells which
        // limit was passed.
        return TimeSpan(ticks < 0 ? -MaxTicks : MaxTicks);
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-() const {
    // The lowest 64-bit value has no positive counterpart, so it is raised to `-MaxTicks` before
    // the sign is turned.
    return TimeSpan(-std::max(ticks, -MaxTicks));
}

}  // namespace brinehold
