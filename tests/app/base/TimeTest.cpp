/*
 * Covers the game clock, which can be stopped, sped up and resumed, and the helpers that turn
 * durations and Unix times into text. The clock test advances the frame loop by hand and reads
 * scaled and unscaled time. The others feed fixed numbers, or a fixed wall clock, to TimeService
 * and compare the exact strings.
 */
#include "platform/async/Time.h"

#include <utility>

#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "platform/async/FrameLoop.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using GameClockTest = ApplicationTest;
using TimeServiceTest = ApplicationTest;

TEST_F(GameClockTest, StopsDoNotNestAndResumeRestoresTheLastScale) {
    Slot<FrameLoop>().Step(0.02);
    GameTimeSystem::SpeedUp();
    GameTimeSystem::Stop();
    // The second stop must not save the stopped scale of 0 as the one to restore. If it did, the
    // single Resume below would leave the delta at 0.
    GameTimeSystem::Stop();
    EXPECT_TRUE(GameTimeSystem::TimeStopped());
    EXPECT_EQ(GameTimeSystem::deltaTime(), 0);
    EXPECT_FLOAT_EQ(GameTimeSystem::unscaledDeltaTime(), 0.02f);

    GameTimeSystem::Resume();
    EXPECT_FLOAT_EQ(GameTimeSystem::deltaTime(), 1);

    // Here 0 is itself the last scale set, so resuming restores 0 and time stays stopped.
    GameTimeSystem::SetTimeScale(0);
    GameTimeSystem::Resume();
    EXPECT_TRUE(GameTimeSystem::TimeStopped());
}

TEST_F(TimeServiceTest, WordsDurationsFromTheLargestUnit) {
    // Fractions are cut and negative durations count as zero. 90061 is 86400 + 3600 + 60 + 1, one
    // of each unit. Leaving out the seconds does not apply below a minute, where the text would
    // otherwise be empty.
    const struct {
        double seconds;
        const char* withSeconds;
        const char* without;
    } cases[] = {
        {-90, "00s", "00s"},
        {59.9, "59s", "59s"},
        {60, "01m 00s", "01m"},
        {3600, "01h 00m 00s", "01h 00m"},
        {90061, "01d 01h 01m 01s", "01d 01h 01m"},
        {100 * 86400, "100d 00h 00m 00s", "100d 00h 00m"},
    };
    for (const auto& [seconds, withSeconds, without] : cases) {
        EXPECT_EQ(TimeService::GetFormattedTime(seconds, true), withSeconds);
        EXPECT_EQ(TimeService::GetFormattedTime(seconds, false), without);
    }
}

TEST_F(TimeServiceTest, ShortDurationsKeepTheTwoLargestUnits) {
    // 3 * 86400 - 1 is 2 days, 23 hours, 59 minutes and 59 seconds. It must read "02d 23h", so the
    // dropped units are cut and not rounded up.
    const std::pair<double, const char*> cases[] = {
        {-5, "00s"},
        {59.9, "59s"},
        {61, "01m 01s"},
        {3661, "01h 01m"},
        {3 * 86400 - 1, "02d 23h"},
        {100 * 86400 + 59, "100d 00h"},
    };
    for (const auto& [seconds, shown] : cases) {
        EXPECT_EQ(TimeService::GetShortFormattedTime(seconds), shown) << seconds;
    }
}

TEST_F(TimeServiceTest, DifferencesHaveNoDirection) {
    // With the clock at 1000 seconds, 1090 lies 90 seconds ahead and 910'000 ms lies 90 seconds
    // behind. Both give the same text.
    Time::SetWallClock(DateTime::FromUnixSeconds(1000));

    EXPECT_EQ(TimeService::GetFormattedTimeDifferenceFromUnixTimeInSeconds(1090, true), "01m 30s");
    EXPECT_EQ(TimeService::GetFormattedTimeDifferenceFromUnixTimeMs(910'000, true), "01m 30s");
    EXPECT_EQ(TimeService::GetFormattedTimeDifference(10, 100, false), "01m");
}

TEST_F(TimeServiceTest, ConvertsUnixTimes) {
    // The date is in UTC with the month first. Blanks round the number are accepted, while text
    // that is no number gives an empty string.
    EXPECT_EQ(TimeService::GetUIStringSaveTimeFromUnixMilliseconds(" 1710003900000 "), "03/09/2024 17:05:00");
    EXPECT_EQ(TimeService::GetUIStringSaveTimeFromUnixMilliseconds("yesterday"), "");
    // The time is in milliseconds and the addition in whole seconds: 1.9 is cut to 1, which adds
    // 1000.
    EXPECT_EQ(TimeService::AddSecondsToUnixTime(1000, 1.9), 2000);
    EXPECT_THROW(TimeService::DateTimeUtcFromUnixTimeInSeconds(std::numeric_limits<std::int64_t>::max()),
                 std::exception);
}

}  // namespace
}  // namespace brinehold
