/*
 * Exercises a tree of named loggers and the formatter that turns one log entry into a line. Two
 * tests log through loggers and read the outcome back from reports; the last hands a ready-made
 * entry straight to the formatter.
 */
#include "framework/logging/Logger.h"

#include "framework/logging/Appender.h"
#include "framework/logging/LogData.h"
#include "platform/core/Errors.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using LoggerTest = ApplicationTest;

TEST_F(LoggerTest, DottedNamesMakeATreeThatInheritsItsLevel) {
    const Ref<Logger> logger = Logger::Factory::Create("Fleet.Ship.Gun");
    EXPECT_EQ(logger, Logger::Factory::Create("Fleet.Ship.Gun"));
    EXPECT_EQ(logger->Parent()->FullCategoryName(), "Fleet.Ship");
    EXPECT_EQ(Logger::Factory::Create(".a.b")->Category(), ".a.b");
    // A leading dot is accepted and stays part of the category, but a trailing one would leave an
    // empty last part and is refused.
    EXPECT_THROW(Logger::Factory::Create("Fleet."), Error);

    logger->Info("unheard");
    // The level is set after the grandchild exists, so a level copied down only at creation would
    // fail this test.
    Logger::Factory::Create("Fleet")->SetLevel(LogLevel::Info);
    // With no arguments the braces are plain text and must not be read as a placeholder.
    logger->Info("heard {as it stands}");

    EXPECT_FALSE(reports.Logged("unheard"));
    EXPECT_TRUE(reports.Logged("] [Fleet.Ship.Gun] heard {as it stands}"));
    EXPECT_FALSE(Logger::Factory::Detached("Fleet")->IsLoggable(LogLevel::Info));
}

TEST_F(LoggerTest, ALastArgumentThatIsAnExceptionIsReportedApart) {
    // The 3 fills the placeholder, while the exception is no format argument and produces a report
    // of its own.
    Logger::Factory::Create("Gun")->Error("Misfire {0}", 3, IoError("damp"));

    EXPECT_TRUE(reports.Logged("[Gun] Misfire 3"));
    EXPECT_EQ(reports.Take("IoError: damp"), 1);
}

TEST_F(LoggerTest, OptionsShapeTheLine) {
    using enum FormatOptions;
    const LogData entry{LogLevel::Warn,
                        "low on {0}",
                        {"rum"},
                        DateTime(2024, 3, 9, 17, 5),
                        "B",
                        "A.B",
                        ExceptionSummary(IoError("dry"))};

    EXPECT_EQ(DefaultFormatter().Build(entry), "[Orvo] [W] [2024-03-09 17:05:00] [A.B] low on rum");
    // Passing HideTime alone replaces the default options, so the long level name and the
    // exception summary come back.
    EXPECT_EQ(DefaultFormatter(HideTime).Build(entry), "[Orvo] [WARN] [A.B] low on rum (IoError:dry)");
    EXPECT_EQ(DefaultFormatter(Default | HideLogLevel | HideCategoryNames, "").Build(entry), "[Orvo] low on rum");
}

}  // namespace
}  // namespace brinehold
