/*
 * Converts between ticks counted from the start of year 1, calendar fields, Unix time and text.
 * The calendar work is left to std::chrono, whose days count from 1970, so DaysBeforeUnixEpoch is
 * added or taken away at each crossing. The same check in Reading serves the constructor and
 * TryParse, and ToString hands a pattern to TimePattern::Fill, which calls back into FieldText.
 * Local conversions ask the system's time zone, so their results depend on the machine.
 */
#include "platform/core/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/core/Strings.h"
#include "platform/core/TimePattern.h"

namespace brinehold {
namespace {

using TimePattern::Padded;

// 1969 years of 365 days plus 477 leap days: 492 - 19 + 4.
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
// The last tick of 31 December 9999, as the years 1 to 9999 have 3,652,059 days.
constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

constexpr std::array<std::string_view, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

// Fields as given or scanned, which may name no real date until Ticks has checked them. Year,
// month and day start at zero, which is out of range, so a reading left unfilled is refused.
struct Reading {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    std::optional<std::int64_t> Ticks() const {
        const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
        // Checked before the date is built, because chrono doesn't promise to keep a month or day
        // that is far out of range.
        if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
            !within(minute, 0, 59) || !within(second, 0, 59)) {
            return std::nullopt;
        }
        const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
        // Catches days that the month lacks, such as 29 February 2023.
        if (!date.ok()) {
            return std::nullopt;
        }
        const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch;
        return days * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks();
    }
};

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

/// How far local time is ahead of UTC at a UTC moment, in whole minutes as ISO 8601 can write it.
std::int64_t OffsetAtUtc(std::int64_t ticks) {
    const std::time_t seconds = (ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Dividing first drops odd seconds: an offset of 1172 seconds becomes 19 minutes.
    return local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute;
}

// The system gives offsets for UTC moments, so the local ticks are first looked up as if they were
// UTC, and that offset leads to a better moment to ask about. Two hours ahead of UTC, local 12:00
// is looked up at 12:00 and then at 10:00. The second look matters when the clocks change between
// the two.
std::int64_t OffsetAtLocal(std::int64_t ticks) {
    return OffsetAtUtc(ticks - OffsetAtUtc(ticks));
}

// An offset can carry a time near either end of the range past it, where the constructor would
// throw. The result stops at the end instead.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, MaxTicks), kind);
}

// An unspecified time gets the local offset, as a local one does.
std::string OffsetText(DateTime time) {
    const TimeSpan offset(time.Kind() == DateTimeKind::Utc ? 0 : OffsetAtLocal(time.Ticks()));
    return (offset.Ticks() < 0 ? "-" : "+") + offset.ToString("hh:mm");
}

std::string KindText(DateTime time) {
    if (time.Kind() == DateTimeKind::Local) {
        return OffsetText(time);
    }
    return time.Kind() == DateTimeKind::Utc ? "Z" : "";
}

// Three letters ask for the short name, such as "Mon", and more for the full one. Shorter runs are
// written as numbers and don't come here.
std::string NameText(std::string_view name, int count) {
    return std::string(count == 3 ? name.substr(0, 3) : name);
}

std::optional<std::string> FieldText(DateTime time, char letter, int count) {
    switch (letter) {
        case 'y':
            return Padded(count <= 2 ? time.Year() % 100 : time.Year(), count);
        case 'M':
            return count <= 2 ? Padded(time.Month(), count) : NameText(MonthNames.at(time.Month() - 1), count);
        case 'd':
            return count <= 2 ? Padded(time.Day(), count) : NameText(DayNames.at(time.DayOfWeek()), count);
        case 'H':
            return Padded(time.Hour(), count);
        case 'h':
            // Midnight gives 11 % 12 + 1 = 12, and 13 o'clock gives 24 % 12 + 1 = 1.
            return Padded((time.Hour() + 11) % 12 + 1, count);
        case 'm':
            return Padded(time.Minute(), count);
        case 's':
            return Padded(time.Second(), count);
        case 'f':
            return TimePattern::FractionDigits(time.Ticks(), count);
        case 't':
            return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, count);
        case 'z':
            // One or two letters keep the sign and the hours, "+02" out of "+02:00".
            return OffsetText(time).substr(0, count < 3 ? 3 : std::string::npos);
        case 'K':
            return KindText(time);
        default:
            return std::nullopt;
    }
}

// A format that isn't in the table is itself the pattern. The "GMT" of "r" is quoted text, written
// whatever the kind of the time, and nothing here converts the time to UTC for it.
std::string_view PatternOf(std::string_view format) {
    constexpr std::pair<std::string_view, std::string_view> Standard[] = {
        {"", "MM/dd/yyyy HH:mm:ss"},           {"d", "MM/dd/yyyy"},
        {"o", "yyyy-MM-ddTHH:mm:ss.fffffffK"}, {"r", "ddd, dd MMM yyyy HH:mm:ss 'GMT'"},
        {"s", "yyyy-MM-ddTHH:mm:ss"},          {"u", "yyyy-MM-dd HH:mm:ssZ"},
        {"O", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
    };
    for (const auto& [name, pattern] : Standard) {
        if (format == name) {
            return pattern;
        }
    }
    return format;
}

// A slash after the first number means that the month leads, so 03/04/2024 is 4 March; otherwise
// that number is the year. Mismatches aren't handled here: TryParse asks the scanner whether it
// succeeded once the whole text is read. A missing time of day leaves midnight.
Reading ScanReading(TimePattern::Scanner& scanner) {
    Reading reading;
    const int first = scanner.Number(1, 4);
    if (scanner.Accept('/')) {
        reading.month = first;
        reading.day = scanner.Number(1, 2);
        scanner.Expect('/');
        reading.year = scanner.Number(4, 4);
    } else {
        reading.year = first;
        scanner.Expect('-');
        reading.month = scanner.Number(1, 2);
        scanner.Expect('-');
        reading.day = scanner.Number(1, 2);
    }
    if (scanner.Accept('T') || scanner.Accept(' ')) {
        reading.hour = scanner.Number(1, 2);
        scanner.Expect(':');
        reading.minute = scanner.Number(2, 2);
        reading.second = scanner.Accept(':') ? scanner.Number(2, 2) : 0;
    }
    return reading;
}

std::optional<TimeSpan> ScanOffset(TimePattern::Scanner& scanner) {
    const bool behind = scanner.Accept('-');
    // Without a sign there is no offset, which differs from an offset of zero: TryParse then
    // leaves the time as written.
    if (!behind && !scanner.Accept('+')) {
        return std::nullopt;
    }
    const int hours = scanner.Number(2, 2);
    // Both the colon and the minutes may be left out, so "+02:00", "+0200" and "+02" mean the
    // same.
    scanner.Accept(':');
    const TimeSpan offset(hours, scanner.Number(0, 2), 0);
    return behind ? -offset : offset;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw ArgumentError("A date must lie between the years 1 and 9999.");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
    const std::optional<std::int64_t> valid = Reading{year, month, day, hour, minute, second}.Ticks();
    if (!valid) {
        throw ArgumentError(fmt::format("There is no {}-{}-{} {}:{}:{}.", year, month, day, hour, minute, second));
    }
    ticks = *valid;
}

DateTime DateTime::MaxValue() {
    return DateTime(MaxTicks);
}

DateTime DateTime::UnixEpoch() {
    return DateTime(UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::string trimmed = Strings::Trim(text);
    TimePattern::Scanner scanner(trimmed);
    // The scanner moves forward through the text, so these calls must keep its order: date and
    // time, fraction, then "Z" or an offset.
    const std::optional<std::int64_t> whole = ScanReading(scanner).Ticks();
    const std::int64_t fraction = scanner.Fraction();
    const bool isUtc = scanner.Accept('Z');
    const std::optional<TimeSpan> offset = isUtc ? std::nullopt : ScanOffset(scanner);
    if (!whole || !scanner.Succeeded()) {
        return std::nullopt;
    }
    if (offset) {
        // Taking the offset away gives UTC, and the machine's own offset is then added.
        // "12:00+02:00" is 10:00 UTC, or 11:00 on a machine one hour ahead. The result is local
        // even for "+00:00".
        const std::int64_t utc = *whole + fraction - offset->Ticks();
        return Clamped(utc + OffsetAtUtc(utc), DateTimeKind::Local);
    }
    return DateTime(*whole + fraction, isUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime DateTime::Parse(std::string_view text) {
    const std::optional<DateTime> time = TryParse(text);
    if (!time) {
        throw FormatError(fmt::format("'{}' is not a date.", text));
    }
    return *time;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day()));
}

int DateTime::DayOfWeek() const {
    // Day 0 was a Monday, so adding one puts Sunday at 0, as DayNames has it. For 1 January 1970,
    // 719,163 % 7 is 4, a Thursday.
    return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

// Takes an unspecified time as local, whereas ToLocalTime takes it as UTC.
DateTime DateTime::ToUniversalTime() const {
    return kind == DateTimeKind::Utc ? *this : Clamped(ticks - OffsetAtLocal(ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    return kind == DateTimeKind::Local ? *this : Clamped(ticks + OffsetAtUtc(ticks), DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Rounds down before 1970 too: -1500 milliseconds give -2 seconds, where plain division would
    // give -1.
    return std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(ToUnixMilliseconds())).count();
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    // An unspecified time counts as UTC here, unlike in ToUniversalTime.
    const DateTime utc = kind == DateTimeKind::Local ? ToUniversalTime() : *this;
    // Both sides are divided before the subtraction, while they can't be negative, so moments
    // before 1970 round down as well.
    return utc.ticks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

std::string DateTime::ToIsoString() const {
    // Half a second is written as ".5", and a whole second has no point at all.
    const std::string fraction = Strings::TrimEnd(TimePattern::FractionDigits(ticks, 7), "0");
    return ToString("s") + (fraction.empty() ? "" : ".") + fraction + KindText(*this);
}

std::string DateTime::ToString(std::string_view format) const {
    return TimePattern::Fill(PatternOf(format),
                             [this](char letter, int count) { return FieldText(*this, letter, count); });
}

}  // namespace brinehold
