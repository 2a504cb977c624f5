#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace brinehold {
namespace {

// The terminal printed "warning: <color=orange>ReceiveMailCommand</color> - ..." with the console's markup raw.
TEST(LogTest, ATerminalShowsTheWordsOfTheConsolesStylesWithoutTheirTags) {
    const struct {
        const char* line;
        const char* plain;
    } cases[] = {
        {"<color=orange>ReceiveMailCommand</color> - command data output: ",
         "ReceiveMailCommand - command data output: "},
        {"<b>Bold</b>, <i>leaning</i> and <size=20>big</size>", "Bold, leaning and big"},
        {"<color=#ff0000ff>red</color>", "red"},
        // What is not one of the styles is the line's own text.
        {"a < b and c > d", "a < b and c > d"},
        {"<blue> and <br> and <colour=red>", "<blue> and <br> and <colour=red>"},
        {"unclosed <color=red", "unclosed <color=red"},
        {"", ""},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(Log::PlainText(row.line), row.plain) << row.line;
    }
    // What the terminal is sent.
    testing::internal::CaptureStderr();
    Log::WriteToConsole(LogSeverity::Warning, "<color=orange>ReceiveMailCommand</color> - no letters");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: ReceiveMailCommand - no letters\n");
}

}  // namespace
}  // namespace brinehold
