/*
 * Drives the debug console in two ways: by key and taps as a player would, and directly through
 * the view's own Open, Type and Press. One test walks the pages in order and presses their
 * buttons, leaving out the names in Quitting, which another test presses with a fresh start of the
 * game wherever one asked for a quit. After each of these presses the reports known to belong to
 * that button are taken, and whatever is left becomes a failure under the button's name. The last
 * test installs a console of its own to see how a page without a class is handled.
 */
#include <algorithm>

#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "debug/ChatBotHandler.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/core/Lists.h"
#include "platform/core/Reports.h"
#include "platform/debug/DebugConsoleView.h"
#include "platform/device/Preferences.h"
#include "platform/render/Input.h"
#include "support/GameTest.h"

namespace brinehold {
namespace {

/// Buttons that end the game: each gets a start of its own.
const std::vector<std::string> Quitting = {"LoadDatabaseBackUp", "ForceRestartGame", "HardDelete", "DebugLogout"};

class DebugJourney : public GameTest {
protected:
    // Looked up anew at each call, so that no reference is carried across the restarts that the
    // quitting buttons cause. A console has to be installed by then.
    DebugConsoleView& Console() { return *DebugConsoleView::Current(); }

    // Returns copies of the names, so a caller's loop goes on undisturbed when a press closes the
    // console or opens another page.
    std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (const DebugMember& member : Console().Members()) {
            if (member.kind == DebugMember::Kind::Button) {
                names.push_back(member.name);
            }
        }
        return names;
    }

    // An unknown class name gives the number of tabs, one past the last index, because find then
    // returns the end.
    int TabOf(const std::string& className) {
        const auto& tabs = Console().Tabs();
        return static_cast<int>(std::ranges::find(tabs, className, &DebugConsoleView::Tab::className) - tabs.begin());
    }

    /// What a fresh player's world lacks makes these reports, and nothing else may.
    void TakeExpectedReports(const std::string& button) {
        if (button == "LoadSkirmishId") {
            // No id has been typed.
            reports.Take("There is no skirmish");
        }
        if (button.starts_with("EnableChatBot")) {
            // Nobody has joined a chat here, so every post the bot tries finds no socket.
            reports.Take("Connection or Socket Null");
        }
        if (button == "ResetProgressInThread") {
            // The button before it completed the chapter, and a completed one is not reset.
            reports.Take("Can't reset completed task in chapter");
        }
        // Runs after the expected reports were taken out, so anything still here is unexpected and
        // is charged to the button just pressed.
        for (const std::string& report : reports.TakeAll()) {
            ADD_FAILURE() << button << ": " << report;
        }
    }
};

TEST_F(DebugJourney, TheBackquoteOpensTheConsoleAndItsButtonsWork) {
    player.Press(Key::Backquote);
    player.WaitFor("debug_console_screen");
    // Tabs are numbered from zero, as in Open, so this is the third page.
    player.Tap("debugTab_2");
    EXPECT_EQ(Console().CurrentTab(), 2);
    player.Tap("ToggleExpandedDamage");
    EXPECT_EQ(Preferences::GetInt("EXPANDED_DAMAGE_ON"), 1);
    player.Tap("closeDebugConsole");
    player.WaitUntilGone("debug_console_screen");
}

TEST_F(DebugJourney, EveryButtonOfEveryPageRuns) {
    player.expectsFailedCommands = true;
    int pressed = 0;
    for (int tab = 0; tab < static_cast<int>(Console().Tabs().size()); ++tab) {
        Console().Open(tab);
        if (Console().Tabs().at(tab).className == "FunctionalityOptions") {
            // The chapter buttons want a chapter under way.
            ASSERT_TRUE(Console().Type("chapterToUnlock", "chapter_A"));
            ASSERT_TRUE(Console().Press("JumpToChapterById"));
            player.Wait(1);
            // Either state will do: after the wait the chapter may be completed already or still
            // be under way.
            EXPECT_TRUE(
                Lists::Contains(Get<RuntimeChaptersProgressionDataService>().GetCompletedChapters(), "chapter_A") ||
                Get<RuntimeChaptersProgressionDataService>().GetCurrentChapters());
        }
        if (Console().Tabs().at(tab).className == "QAOptions") {
            ASSERT_TRUE(Console().Type("ABtestVariant", "{}"));
        }
        for (const std::string& name : Buttons()) {
            if (Lists::Contains(Quitting, name)) {
                continue;
            }
            // A press may have closed the console or led to another page, and the next name
            // belongs to this page, so it is opened again when needed.
            if (Console().CurrentTab() != tab || !Console().IsOpen()) {
                Console().Open(tab);
            }
            EXPECT_TRUE(Console().Press(name)) << name;
            ++pressed;
            // What a button starts goes on over later frames. The wait lets its reports come in
            // before they are taken, so that they do not land on the next button.
            player.Wait(1);
            ChatBotHandler::Clear();
            TakeExpectedReports(name);
        }
    }
    // The four skipped buttons are added back, so 130 presses must have been counted. Adding or
    // removing a button on any page fails here until the number is changed.
    EXPECT_EQ(pressed + static_cast<int>(Quitting.size()), 134) << "the six pages have 134 buttons";
}

TEST_F(DebugJourney, TheButtonsThatEndTheGameLetItStartAgain) {
    for (const std::string& name : Quitting) {
        const int tab =
            TabOf(name == "LoadDatabaseBackUp" || name == "ForceRestartGame" ? "QAOptions" : "ServerOptions");
        Console().Open(tab);
        ASSERT_TRUE(Console().Press(name)) << name;
        player.Wait(2);
        // The count that Take returns is ignored, so a button that files no such report passes as
        // well.
        reports.Take("Hard Delete");
        // A quit is only requested by the button, and the test carries it out. A button that asks
        // for none skips this, and both ways meet in the wait for the start below.
        if (Slot<FrameLoop>().IsQuitRequested()) {
            player.Quit();
            player.Start();
        }
        player.WaitUntilStarted();
        TakeExpectedReports(name);
        // The game that started again must have its console back, and the next round needs it to
        // look up a tab.
        EXPECT_TRUE(DebugConsoleView::Current()) << name;
    }
}

TEST_F(DebugJourney, AnUnknownPageIsReportedAndShowsNothing) {
    // The callback turns the console's complaint into a recorded report, which Take can then find
    // and count.
    const auto console =
        DebugConsoleView::Install({{"Missing", "NoSuchOptions"}}, [](const auto& name, const auto& text) {
            Reports::File({ReportKind::Recorded, name, text});
        });
    console->Open(0);
    EXPECT_TRUE(console->Members().empty());
    EXPECT_EQ(reports.Take("An object couldn't be found and instanced for the class name :[NoSuchOptions]"), 1);
}

}  // namespace
}  // namespace brinehold
