#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace brinehold {

/// Keeps the game's copy of the server's time, converts Unix times, and words the durations that timers show.
/// Every date is UTC; a Unix time outside the years 1 to 9999 throws.
class TimeService {
public:
    static constexpr int MILISECONDS_PER_SECOND = 1000;

    static DateTime DateTimeUtcFromUnixTime(std::int64_t timeInMilliseconds);
    static DateTime DateTimeUtcFromUnixTimeInSeconds(std::int64_t timeInSeconds);
    /// `unixTime` is in milliseconds; only whole seconds are added.
    static std::int64_t AddSecondsToUnixTime(std::int64_t unixTime, double seconds);
    /// "03/09/2024 17:05:00", or nothing when the text is not a whole number.
    static std::string GetUIStringSaveTimeFromUnixMilliseconds(std::string_view saveTime);

    /// "01d 02h 03m 04s", from the largest unit present. Under a minute the seconds always show, and a timer that has
    /// run out stays at "00s".
    static std::string GetFormattedTime(double timeInSeconds, bool showSeconds = true);
    /// The two largest units only, "02d 23h" or "05m 09s", for a timer with little room such as a button's.
    static std::string GetShortFormattedTime(double timeInSeconds);
    /// How far the device's clock is from that time, in either direction.
    static std::string GetFormattedTimeDifferenceFromUnixTimeMs(std::int64_t timeInMilliseconds, bool showSeconds);
    static std::string GetFormattedTimeDifferenceFromUnixTimeInSeconds(std::int64_t timeInSeconds, bool showSeconds);
    static std::string GetFormattedTimeDifference(std::int64_t fromTimeInSeconds, std::int64_t toTimeInSeconds,
                                                  bool showSeconds);

    void SetServerTime(DateTime serverTime) { currentServerTime = serverTime; }
    /// Rounds to the millisecond.
    void AddServerTime(float seconds) { currentServerTime = currentServerTime.AddSeconds(seconds); }
    /// The earliest date until the server has answered once.
    DateTime GetServerTime() const { return currentServerTime; }
    int GetServerTimeOffsetDebugSeconds() const { return 0; }

private:
    DateTime currentServerTime;
};

}  // namespace brinehold
