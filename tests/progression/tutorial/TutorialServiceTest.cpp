/*
 * Runs the tutorial service on small tutorials written as JSON and checks the order of their
 * stages, which one may start, and what is left when one ends. The fixture empties the service's
 * lists and adds a handler that notes the actions it is handed; a test sends triggers with Notify,
 * lets steps or seconds pass and reads the notes. The pause tests watch Time::TimeScale as a
 * tutorial is ended, replaced or torn down. The last two ask the service directly whether a given
 * step would wait.
 */
#include "progression/tutorial/TutorialService.h"

#include <string>
#include <vector>

#include "data/queries/DataProviderSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "platform/async/Time.h"
#include "platform/json/Json.h"
#include "progression/tutorial/ActiveTutorial.h"
#include "progression/tutorial/TutorialActionHandler.h"
#include "support/GameTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

namespace {

/// Notes every list of actions that it is handed, tagged with the stage.
class NotingHandler : public TutorialActionHandler {
public:
    // The pre-exit actions arrive here as well, so they are noted as "awake:p..." and the letter p
    // alone tells them from the step's own awake actions.
    void HandleAwakeActions(const Actions& actions) override { Note("awake", actions); }
    void HandleStartActions(const Actions& actions) override { Note("start", actions); }
    void HandleExitActions(const Actions& actions) override { Note("exit", actions); }

    std::vector<std::string> noted;

private:
    // A stage with an empty list leaves no note at all, so a missing note does not prove that the
    // stage was skipped.
    void Note(const std::string& stage, const Actions& actions) {
        for (const std::string& action : actions) {
            noted.push_back(stage + ":" + action);
        }
    }
};

class TutorialServiceTest : public GameTest {
protected:
    // The body runs after the members below have been initialised, so the service and the handler
    // can be used here. With the lists emptied, a trigger can start only what the test itself
    // gives.
    TutorialServiceTest() {
        tutorials.availableTutorials.clear();
        tutorials.allTutSteps.clear();
        tutorials.AddActionHandler(handler);
    }

    // Tutorials are tried in the order in which they are given, which decides between two that
    // share a trigger.
    void GiveTutorial(const std::string& json) {
        tutorials.availableTutorials.push_back(MakeRef<ActiveTutorial>(FromJson<Ref<TutorialData>>(json, "test")));
    }

    /// A step whose four lists name the step's index, so that the order of stages shows.
    void GiveStep(const std::string& id, int index, const std::string& trigger, const std::string& extra = "") {
        // For "sail" and 1 the mark is "sail1", and the lists hold asail1, ssail1, psail1 and
        // esail1. The extra text is pasted in behind the last list, so it must begin with a comma,
        // as in ,"pause":true.
        const std::string mark = id + std::to_string(index);
        tutorials.allTutSteps.push_back(FromJson<Ref<TutorialStep>>(
            R"({"id":")" + id + R"(","index":)" + std::to_string(index) + R"(,"successTrigger":")" + trigger +
                R"(","awakeActions":["a)" + mark + R"("],"startActions":["s)" + mark + R"("],"preExitActions":["p)" +
                mark + R"("],"exitActions":["e)" + mark + R"("])" + extra + "}",
            "test"));
    }

    // Asks the data provider by tutorial id. The service's own IsTutorialComplete takes a trigger
    // instead.
    bool IsRecorded(const std::string& id) { return Get<DataProviderSystem>().IsTutorialComplete(id); }

    TutorialService& tutorials = Get<TutorialService>();
    const Ref<NotingHandler> handler = MakeRef<NotingHandler>();
};

TEST_F(TutorialServiceTest, StepsRunInIndexOrderAndAPersistentTutorialIsRecordedAtItsEnd) {
    GiveTutorial(R"({"id":"sail","trigger":"go","persist":true})");
    // Step 2 is given before step 1 to show that the index sets the order. The first index is 1,
    // so the run does not depend on a step 0.
    GiveStep("sail", 2, "second", R"(,"stepDelay":0.5)");
    GiveStep("sail", 1, "first", R"(,"entryAnimLength":0.3,"exitAnimationLength":0.2)");

    tutorials.Notify("go");
    player.Step();
    EXPECT_THAT(handler->noted, testing::ElementsAre("awake:asail1"));
    tutorials.Notify("first");  // still fading in: lost
    // Longer than the entry of 0.3, so by now the start actions have run and the step listens for
    // its trigger.
    player.Wait(0.5);
    tutorials.Notify("second");  // not this step's
    tutorials.Notify("first");
    // The pre-exit actions run within Notify itself, while the exit actions wait for the exit
    // animation.
    EXPECT_THAT(handler->noted, testing::ElementsAre("awake:asail1", "start:ssail1", "awake:psail1"));
    // 0.3 is past the exit animation of 0.2 but short of the 0.2 + 0.5 = 0.7 at which the second
    // step may awake.
    player.Wait(0.3);
    EXPECT_EQ(tutorials.activeTut->StepIndex(), 1);
    EXPECT_EQ(handler->noted.at(3), "exit:esail1");
    EXPECT_EQ(handler->noted.size(), 4u) << "the second step waits for its delay";
    // Brings the time since the trigger to 1.0, past those 0.7, so the second step is listening.
    player.Wait(0.7);
    tutorials.Notify("second");
    player.Step(2);

    EXPECT_THAT(handler->noted, testing::ElementsAre("awake:asail1", "start:ssail1", "awake:psail1", "exit:esail1",
                                                     "awake:asail2", "start:ssail2", "awake:psail2", "exit:esail2"));
    EXPECT_FALSE(tutorials.IsTutorialActive());
    EXPECT_TRUE(IsRecorded("sail"));
    tutorials.Notify("go");
    EXPECT_FALSE(tutorials.IsTutorialActive()) << "a recorded tutorial never starts again";
}

TEST_F(TutorialServiceTest, TheFirstTutorialThatMayRunStartsAndNothingElseStartsWhileItRuns) {
    // Stands first and shares its trigger with "again", but its prerequisite is not recorded yet,
    // so it is passed over.
    GiveTutorial(R"({"id":"locked","trigger":"go","prerequisite":"intro"})");
    GiveTutorial(R"({"id":"again","trigger":"go"})");
    GiveTutorial(R"({"id":"other","trigger":"elsewhere"})");
    GiveStep("locked", 0, "done");
    GiveStep("again", 0, "done");
    GiveStep("other", 0, "done");

    tutorials.Notify("go");
    ASSERT_TRUE(tutorials.activeTut);
    EXPECT_EQ(tutorials.activeTut->Id(), "again");
    // "other" would answer to this trigger if no tutorial were running.
    tutorials.Notify("elsewhere");
    EXPECT_EQ(tutorials.activeTut->Id(), "again");

    player.Step(2);
    tutorials.Notify("done");
    player.Step(2);
    EXPECT_FALSE(tutorials.IsTutorialActive());
    EXPECT_FALSE(IsRecorded("again")) << "it does not persist";
    tutorials.Notify("go");
    EXPECT_TRUE(tutorials.IsTutorialActive()) << "and so it runs again";

    EXPECT_FALSE(tutorials.IsTutorialComplete("again")) << "the argument is a trigger, not an id";
    // With "intro" recorded, "locked" may run, and as it stands before "again" the same trigger
    // now picks it. The running tutorial has to be completed first, for nothing starts beside it.
    Get<DataProviderSystem>().CompleteTutorial("intro", false);
    tutorials.CompleteCurrentTutorial();
    tutorials.Notify("go");
    EXPECT_EQ(tutorials.activeTut->Id(), "locked");
}

TEST_F(TutorialServiceTest, TabEndsTheTutorialWithEveryExitAndGivesTheGameItsTimeBack) {
    GiveTutorial(R"({"id":"pause","trigger":"go","persist":true})");
    GiveStep("pause", 0, "never", R"(,"pause":true)");
    GiveStep("pause", 1, "never");

    tutorials.Notify("go");
    player.Step();
    // The pausing step stops the game's time. The player's steps still reach the tutorial, or Tab
    // could not end it.
    EXPECT_EQ(Time::TimeScale(), 0);
    player.Press(Key::Tab);
    player.Step();

    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(tutorials.IsTutorialActive());
    EXPECT_TRUE(IsRecorded("pause"));
    // The second step was not reached and has no start note, yet its exit actions are run as well.
    EXPECT_THAT(handler->noted, testing::ElementsAre("awake:apause0", "start:spause0", "awake:ppause0", "exit:epause0",
                                                     "awake:ppause0", "exit:epause1"));
}

TEST_F(TutorialServiceTest, ATutorialDroppedWhileItsStepHoldsTheGameStillGivesTheTimeBack) {
    GiveTutorial(R"({"id":"pause","trigger":"go"})");
    GiveTutorial(R"({"id":"next","trigger":"start_next"})");
    GiveStep("pause", 0, "never", R"(,"pause":true)");
    GiveStep("next", 0, "never");

    tutorials.Notify("go");
    player.Step();
    ASSERT_EQ(Time::TimeScale(), 0);
    // Takes the trigger and not the id. Unlike Notify, it ends the running tutorial to make room,
    // and time must run again at once, without a further step.
    EXPECT_TRUE(tutorials.TryLoadTutorial("start_next"));
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(IsRecorded("pause")) << "replacing a tutorial marks it complete";

    tutorials.Notify("never");
    EXPECT_FALSE(tutorials.TryLoadTutorial("start_next"));
    EXPECT_TRUE(IsRecorded("next")) << "even when nothing replaces it";

    GiveTutorial(R"({"id":"pause2","trigger":"go2"})");
    GiveStep("pause2", 0, "never", R"(,"pause":true)");
    // Clears away whatever may still be running, so that "go2" can start its tutorial.
    tutorials.CompleteCurrentTutorial();
    tutorials.Notify("go2");
    player.Step();
    ASSERT_EQ(Time::TimeScale(), 0);
    // Tearing down gives the time back but, unlike replacing, does not record the tutorial. It
    // also leaves the service in its initialising state.
    tutorials.TearDown();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(IsRecorded("pause2"));
    EXPECT_TRUE(tutorials.IsGameInitialising());
}

TEST_F(TutorialServiceTest, AnInteractiveDialogEndsOnAnyPressOnceItWaits) {
    GiveTutorial(R"({"id":"talk","trigger":"go"})");
    GiveStep("talk", 0, "tapped", R"(,"dialogType":"TUT_INTERACTIVE_DIALOG")");

    tutorials.Notify("go");
    player.Step(2);
    // The step's own trigger, "tapped", is not sent by the test; a press at an arbitrary spot has
    // to end the dialog, exit actions included.
    player.Tap(Vector2(50, 50));
    player.Step(2);

    EXPECT_FALSE(tutorials.IsTutorialActive());
    EXPECT_THAT(handler->noted, testing::Contains("exit:etalk0"));
    // Takes away reports with this text without checking how many there were.
    reports.Take("Tutorial/talk0");
}

// A step that shows the player something on the island or the HUD waits to awake while a screen lies over them, but
// for the Tasks and a screen that the step itself closes; a step whose hand shows a screen's own control does not.
TEST_F(TutorialServiceTest, AStepWaitsForTheScreenOverWhatItsHandShows) {
    struct Case {
        const char* actions;
        const char* open;
        bool waits;
    };
    // The slide from wood_0 to ship_0 comes three times: it waits under the settings, but not
    // under the Tasks, nor when the step closes the settings itself. The last row shows that
    // "lookAt" without a hand does not make a step wait.
    const Case cases[] = {
        {R"("pointFinger?level_hud.open_chapter_panel")", "settings_panel", true},
        {R"("pointFinger?unlocked_tutorial_chest_0")", "settings_panel", true},
        {R"("slideFinger?wood_0-ship_0")", "settings_panel", true},
        {R"("slideFinger?wood_0-ship_0")", "quest_panel", false},
        {R"("closeGUIPanel?settings_panel", "slideFinger?wood_0-ship_0")", "settings_panel", false},
        {R"("pointFinger?quest_panel.firstQuestCollect")", "quest_panel", false},
        {R"("lookAt?ship_0")", "settings_panel", false},
    };
    GUIService& gui = Get<GUIService>();
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.actions) + " under " + each.open);
        // The step is not added to the service, which judges it by its actions and the panels now
        // open.
        const auto step = FromJson<Ref<TutorialStep>>(
            std::string(R"({"id":"s","index":0,"successTrigger":"x","awakeActions":[)") + each.actions + "]}", "test");
        EXPECT_FALSE(tutorials.WaitsForAScreenToGo(*step)) << "with no screen open";
        gui.OpenPanelView(each.open);
        EXPECT_EQ(tutorials.WaitsForAScreenToGo(*step), each.waits);
        // Closed again because the next row begins by checking that nothing waits with no screen
        // open.
        gui.ClosePanelView(each.open);
    }
}

TEST_F(TutorialServiceTest, AStepThatWaitsForADeedOnAnObjectOfTheIslandsWaitsAtSea) {
    struct Case {
        const char* actions;
        const char* trigger;
        const char* dialog;
        bool waitsAtSea;
    };
    // In the second row the finger alone makes the step wait, in the third the trigger alone. The
    // fourth does not wait, as any press ends an interactive dialog, and the fifth points at the
    // HUD, not at an object.
    const Case cases[] = {
        {R"("pointFinger?wood_raw_0")", "tap?wood_raw", "TUT_INFO_DIALOG", true},
        {R"("pointFinger?camp_cloud_1_UI")", "fog_lifted", "TUT_INFO_DIALOG", true},
        {"", "tap?wood_raw", "TUT_INFO_DIALOG", true},
        {R"("pointFinger?wood_raw_0")", "intro_next", "TUT_INTERACTIVE_DIALOG", false},
        {R"("pointFinger?level_hud.goto_zone")", "loadZone?zone_level_0_rev", "TUT_INFO_DIALOG", false},
        {R"("lookAt?wood_raw_0")", "x", "TUT_INFO_DIALOG", false},
    };
    const auto waits = [&](const Case& each) {
        // The row's actions are pasted between the brackets, so an empty text gives an empty list.
        const auto step = FromJson<Ref<TutorialStep>>(std::string(R"({"id":"s","index":0,"successTrigger":")") +
                                                          each.trigger + R"(","dialogType":")" + each.dialog +
                                                          R"(","awakeActions":[)" + each.actions + "]}",
                                                      "test");
        return tutorials.WaitsForItsObject(*step);
    };
    // On an island the words stand, whatever it holds.
    for (const Case& each : cases) {
        EXPECT_FALSE(waits(each)) << each.actions << " until " << each.trigger << " on the first island";
    }
    bool arrived = false;
    Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen("zone_level_0_rev", true, [&] { arrived = true; });
    player.WaitUntil("at sea", [&] { return arrived; });
    // The same rows are asked again, so the level is all that has changed since the first round.
    for (const Case& each : cases) {
        EXPECT_EQ(waits(each), each.waitsAtSea) << each.actions << " until " << each.trigger << " at sea";
    }
}

}  // namespace

}  // namespace brinehold
