/*
 * Converts Unix times to dates and turns durations into short texts for display. The difference
 * functions reduce two moments to a number of seconds, which `GetFormattedTime` then cuts to whole
 * seconds and prints, starting at the largest unit that is not zero.
 */
#include "app/base/time/TimeService.h"

#include <algorithm>

#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace brinehold {
namespace {

std::string_view DurationFormat(TimeSpan duration, bool showSeconds) {
    if (duration.Days() > 0) {
        return showSeconds ? "{0:dd}d {1:hh}h {2:mm}m {3:ss}s" : "{0:dd}d {1:hh}h {2:mm}m";
    }
    if (duration.Hours() > 0) {
        return showSeconds ? "{0:hh}h {1:mm}m {2:ss}s" : "{0:hh}h {1:mm}m";
    }
    if (duration.Minutes() > 0) {
        return showSeconds ? "{0:mm}m {1:ss}s" : "{0:mm}m";
    }
    // Seconds appear here even when `showSeconds` is false, as there is no larger unit to show.
    return "{0:ss}s";
}

// Keeps the two largest units: 90061 seconds is 1 day, 1 hour, 1 minute and 1 second, and prints
// only the day and the hour.
std::string_view ShortDurationFormat(TimeSpan duration) {
    if (duration.Days() > 0) {
        return "{0:dd}d {1:hh}h";
    }
    if (duration.Hours() > 0) {
        return "{0:hh}h {1:mm}m";
    }
    if (duration.Minutes() > 0) {
        return "{0:mm}m {1:ss}s";
    }
    return "{0:ss}s";
}

std::string FormatDifference(DateTime first, DateTime second, bool showSeconds) {
    // `Duration` drops the sign, so the order of the moments does not matter: 100 and 160 are 60
    // seconds apart either way.
    return TimeService::GetFormattedTime((first - second).Duration().TotalSeconds(), showSeconds);
}

}  // namespace

DateTime TimeService::DateTimeUtcFromUnixTime(std::int64_t timeInMilliseconds) {
    return DateTime::FromUnixMilliseconds(timeInMilliseconds);
}

DateTime TimeService::DateTimeUtcFromUnixTimeInSeconds(std::int64_t timeInSeconds) {
    return DateTime::FromUnixSeconds(timeInSeconds);
}

std::int64_t TimeService::AddSecondsToUnixTime(std::int64_t unixTime, double seconds) {
    // `unixTime` is in milliseconds, while part seconds are dropped: 2.9 adds 2 seconds. The cast
    // comes before the multiplication so that the product is computed in 64 bits.
    return unixTime + static_cast<std::int64_t>(Numbers::TruncateToInt(seconds)) * MILISECONDS_PER_SECOND;
}

std::string TimeService::GetUIStringSaveTimeFromUnixMilliseconds(std::string_view saveTime) {
    const std::optional<std::int64_t> milliseconds = Numbers::TryParseInt64(saveTime);
    // Text that is not a number gives an empty string.
    return milliseconds ? DateTimeUtcFromUnixTime(*milliseconds).ToString() : "";
}

std::string TimeService::GetFormattedTime(double timeInSeconds, bool showSeconds) {
    // Negative times count as zero, so an overdue countdown shows zero seconds.
    const TimeSpan duration(0, 0, std::max(0, Numbers::TruncateToInt(timeInSeconds)));
    // Each placeholder has its own index, so the duration is passed once for each of up to four
    // units; shorter formats leave the rest unused.
    return Format(DurationFormat(duration, showSeconds), duration, duration, duration, duration);
}

std::string TimeService::GetShortFormattedTime(double timeInSeconds) {
    const TimeSpan duration(0, 0, std::max(0, Numbers::TruncateToInt(timeInSeconds)));
    return Format(ShortDurationFormat(duration), duration, duration);
}

std::string TimeService::GetFormattedTimeDifferenceFromUnixTimeMs(std::int64_t timeInMilliseconds, bool showSeconds) {
    return FormatDifference(Time::UtcNow(), DateTimeUtcFromUnixTime(timeInMilliseconds), showSeconds);
}

std::string TimeService::GetFormattedTimeDifferenceFromUnixTimeInSeconds(std::int64_t timeInSeconds, bool showSeconds) {
    return FormatDifference(Time::UtcNow(), DateTimeUtcFromUnixTimeInSeconds(timeInSeconds), showSeconds);
}

std::string TimeService::GetFormattedTimeDifference(std::int64_t fromTimeInSeconds, std::int64_t toTimeInSeconds,
                                                    bool showSeconds) {
    return FormatDifference(DateTimeUtcFromUnixTimeInSeconds(fromTimeInSeconds),
                            DateTimeUtcFromUnixTimeInSeconds(toTimeInSeconds), showSeconds);
}

}  // namespace brinehold
