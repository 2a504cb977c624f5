/*
 * Checks the figures that go into performance reports: frame rates measured over stepped frames, a
 * ring buffer of readings, and memory sizes in megabytes.
 */
#include "analytics/performance/MemoryStats.h"
#include "analytics/performance/PerformanceReportingService.h"
#include "platform/async/Time.h"
#include "platform/core/Numbers.h"
#include "platform/device/Device.h"
#include "support/platform/ApplicationTest.h"
#include "support/platform/Frames.h"

namespace brinehold {
namespace {

using PerformanceReportingTest = ApplicationTest;

TEST_F(PerformanceReportingTest, FrameRatesAreRealOnesAndIgnoreFramesWithoutTime) {
    PerformanceReportingService service;
    service.Start();
    // Frames at time scale 0 last no time and must add no reading. At scale 2 the rate must still
    // be 30, since scaled time would halve it to 15.
    Time::SetTimeScale(0);
    StepFrames(5);
    Time::SetTimeScale(2);
    StepFrames(50);

    EXPECT_EQ(service.GetCurrentFPS(), "30.000000");
    // Averages come oldest first, and places without a reading show as ".00".
    EXPECT_EQ(service.GetAverageFPS(4), ".00,.00,30.00,30.00");
    service.Destroy();
    StepFrames(50);
    EXPECT_EQ(service.GetAverageFPS(3), ".00,30.00,30.00");
}

TEST_F(PerformanceReportingTest, TheRingReadsAcrossItsEndAndLeavesTheNewestOut) {
    RingBuffer<int> ring(4);
    // The fifth reading overwrites 1, so the ring holds 2 to 5. Reading back three skips the
    // newest, 5.
    for (int reading = 1; reading <= 5; ++reading) {
        ring.Add(reading);
    }
    EXPECT_THAT(ring.ReadBackFromIndex(3), testing::ElementsAre(2, 3, 4));
    EXPECT_THROW(ring.ReadBackFromIndex(5), ArgumentError);
}

TEST_F(PerformanceReportingTest, MemoryIsInMegabytesAlsoBeyondTwoGigabytes) {
    constexpr std::int64_t Gigabyte = 1 << 30;
    const MemoryStats stats = MemoryStats::From({.usedByApplication = 3 * Gigabyte,
                                                 .available = Gigabyte,
                                                 .total = 8 * Gigabyte,
                                                 .lowThreshold = 2 * Gigabyte});
    // Used system memory is the total less what is available: (8 - 1) * 1024 = 7168. One gigabyte
    // left is below the threshold of two, hence low memory.
    EXPECT_EQ(stats.AppMemory(), 3072);
    EXPECT_EQ(stats.UsedSystemMemory(), 7168);
    EXPECT_TRUE(stats.AndroidLowMemory());
    EXPECT_GT(Numbers::ParseFloat(MemoryPerformanceReportingModule().GetMemoryStats().at("app_memory")), 1);
}

}  // namespace
}  // namespace brinehold
