/*
 * Checks how errors, keys, commands and log lines given to ErrorReporting reach the two crash
 * reporters and the local log. StartReporters() has to run before a test expects anything from
 * Crashes() or Errors(), which read the reports received by the crash client and the error
 * monitor.
 */
#include "analytics/errors/ErrorReporting.h"

#include "analytics/errors/BugsnagService.h"
#include "analytics/errors/CrashlyticsService.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Reports.h"
#include "platform/device/Files.h"
#include "platform/vendors/CrashClient.h"
#include "platform/vendors/ErrorMonitor.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

class ErrorReportingTest : public ApplicationTest {
protected:
    static void StartReporters() {
        BugsnagService::Initialise({});
        CrashlyticsService::Init({});
        // Initialization finishes in a frame, not inside the two calls above.
        Slot<FrameLoop>().Step(0.03);
    }

    static std::vector<CrashReport> Crashes() { return Slot<CrashClient>().RecentReports(); }
    static std::vector<CrashReport> Errors() { return Slot<ErrorMonitor>().RecentReports(); }
};

TEST_F(ErrorReportingTest, ANamedErrorReachesEachReporterOnceWithTheKeysThatItKnows) {
    ErrorReporting::RecordKey("early", "1");
    // No reporter is running yet, so this error reaches only the local log. It is not sent later,
    // which is why each reporter has one report below.
    ErrorReporting::RecordException("[Early]", "lost");
    StartReporters();
    ErrorReporting::RecordUserId("anne");
    // Only the last three commands are kept, so "a" drops out and "b;c;d;" remains.
    for (const char* command : {"a", "b", "c", "d"}) {
        ErrorReporting::RecordCommand(command);
    }
    ErrorReporting::RecordException("[Chat]", "Not connected", {{"channel", "global"}});

    EXPECT_THAT(reports.TakeAll(), testing::ElementsAre("[Early]: lost", "[Chat]: Not connected"));
    for (const std::vector<CrashReport>& sent : {Crashes(), Errors()}) {
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front().message, "[Chat] -- Not connected");
        EXPECT_EQ(sent.front().userId, "anne");
    }
    // The reporters differ in their keys. The crash client has the error's own "channel" but not
    // "early", which was recorded before it started; the error monitor has "early" but does not
    // list "channel" there.
    EXPECT_EQ(Crashes().front().metadata.at("keys"),
              (CrashKeys{{"channel", "global"}, {"last_commands_executed", "b;c;d;"}}));
    EXPECT_EQ(Errors().front().metadata.at("keys"), (CrashKeys{{"early", "1"}, {"last_commands_executed", "b;c;d;"}}));
    EXPECT_THAT(Files::Read(options.dataFolder / "crash_reports/errors.log"), testing::HasSubstr("Not connected"));
}

TEST_F(ErrorReportingTest, ALongLogLineBecomesABreadcrumbWithItsFullMessage) {
    StartReporters();
    // 30 characters is the limit. With 31 the breadcrumb shows the first 30, changes its type to
    // Log and carries the whole line under "full_message".
    const std::string fits(30, 'a');
    ErrorReporting::RecordLog(fits);
    ErrorReporting::RecordLog(fits + "b");
    // Breadcrumbs are sent along with an error, so one has to be recorded before they can be read.
    ErrorReporting::RecordException(std::make_exception_ptr(IoError("disk")));

    EXPECT_EQ(reports.Take("IoError: disk"), 1);
    EXPECT_THAT(
        Errors().at(0).breadcrumbs,
        testing::ElementsAre(testing::FieldsAre(fits, BreadcrumbType::Manual, CrashKeys{}),
                             testing::FieldsAre(fits, BreadcrumbType::Log, CrashKeys{{"full_message", fits + "b"}})));
}

TEST_F(ErrorReportingTest, UncaughtExceptionsAreReportedAndRepeatsHeldBackForFiveSeconds) {
    StartReporters();
    for (int second = 0; second < 7; ++second) {
        // Guarded() catches the exception and reports it as uncaught, so the loop goes on.
        Guarded([] { throw Error("adrift"); });
        Slot<FrameLoop>().Step(1);
    }

    EXPECT_EQ(reports.Take("adrift"), 7);
    EXPECT_EQ(Crashes().size(), 7u);
    // Of seven errors one second apart, the monitor gets the first and one more after five
    // seconds. Repeats that are held back do not extend the wait, or there would be only one. The
    // crash client gets all seven.
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(ErrorReportingTest, AFailedDependencyCheckAnswersOnlyTheFirstCallerAndLeavesTheReporterOff) {
    Slot<CrashClient>().dependencyStatus = DependencyStatus::Unavailable;
    std::vector<bool> answers;
    CrashlyticsService::Init([&](bool ready) { answers.push_back(ready); });
    CrashlyticsService::Init([&](bool ready) { answers.push_back(ready); });
    Slot<FrameLoop>().Step(0.03);

    // The second caller gets no answer at all, so code must not wait for its callback.
    EXPECT_THAT(answers, testing::ElementsAre(false));
    EXPECT_FALSE(CrashlyticsService::IsReady());
}

TEST_F(ErrorReportingTest, TrimsItsOwnFramesFromAStackTrace) {
    // The first two lines are always dropped, then the leading frames of ErrorReporting and
    // Globals. Globals.C stays because it comes after a foreign frame. If only own frames remain
    // they are kept, so the trace is not empty.
    EXPECT_EQ(ErrorReporting::TrimStackTrace("1\n2\nErrorReporting.A\nGlobals.B\nShip.Sink\nGlobals.C"),
              "Ship.Sink\nGlobals.C");
    EXPECT_EQ(ErrorReporting::TrimStackTrace("1\n2\nErrorReporting.A\nGlobals.B"), "ErrorReporting.A\nGlobals.B");
    EXPECT_EQ(ErrorReporting::TrimStackTrace("1"), "");
}

}  // namespace
}  // namespace brinehold
