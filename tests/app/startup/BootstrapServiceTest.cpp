/*
 * Runs the start-up service over small task graphs whose behaviour each test scripts. The script,
 * the order of starts and the callbacks that settle a task sit in one Plan slot, which the tasks
 * write and the tests read. A test sets the behaviours, starts the graph, settles waiting tasks by
 * hand and then checks the starts, the reports, the funnel steps and the completion events. The
 * later tests run single tasks without the service, stepping frames to let time pass.
 */
#include "app/startup/BootstrapService.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analytics/errors/CrashlyticsService.h"
#include "analytics/funnel/FunnelAnalyticsService.h"
#include "app/base/constants/EventIds.h"
#include "app/startup/BaseBootstrapper.h"
#include "app/startup/BootstrapTask.h"
#include "app/startup/tasks/PlatformTasks.h"
#include "app/startup/tasks/ReloadTasks.h"
#include "platform/async/Promise.h"
#include "platform/core/Action.h"
#include "platform/core/Application.h"
#include "platform/core/Ref.h"
#include "platform/inject/Container.h"
#include "platform/inject/Injected.h"
#include "support/EventRecorder.h"
#include "support/FunnelRecorder.h"
#include "support/platform/ApplicationTest.h"
#include "support/platform/Frames.h"
#include "ui/binding/ApplicationInfoDataModel.h"

namespace brinehold {

namespace {

using testing::ElementsAre;

/// What the tasks of a test do, and what they have done.
struct Plan {
    /// A task that is not listed resolves at once.
    std::map<std::string, std::string> behaviours;
    // Ids in order of starting. A task that is started again is listed again.
    std::vector<std::string> started;
    // The callbacks are stored by id, so a second start overwrites those of the first. A test that
    // needs the older ones has to copy the plan beforehand.
    std::map<std::string, Action<>> resolve;
    std::map<std::string, Action<>> reject;
};

// Notes its start and stores both callbacks before it acts, so they are there whatever the
// behaviour does next. "wait" matches no branch, which leaves the task pending until a test
// settles it.
class PlannedTask : public BootstrapTask {
    void Start() override {
        Plan& plan = Slot<Plan>();
        plan.started.push_back(Id());
        plan.resolve[Id()] = Callback([this] { Resolve(); });
        plan.reject[Id()] = Callback([this] { Reject("gave up"); });

        // Looking up an unlisted id inserts an empty string, and that leads to the last branch,
        // which resolves at once.
        const std::string behaviour = plan.behaviours[Id()];
        if (behaviour == "throw") {
            throw Error("broke");
        }
        if (behaviour == "time out") {
            TimeoutAfterSeconds(1, Error("too slow"));
        } else if (behaviour == "retry") {
            // The reload starts this id again before it returns. If the behaviour still said
            // "retry", that start would ask for another reload, and so on without end.
            plan.behaviours[Id()] = "wait";
            Injected<BootstrapService>()->ReloadBootstrap(false);
            // This outcome belongs to an attempt that has already been replaced, so it must not
            // release "join".
            Resolve();
        } else if (behaviour.empty()) {
            Resolve();
        }
    }
};

/// "join" waits for "left" and "right", and "last" for "join".
class DiamondGraph : public BaseBootstrapper {
protected:
    // "last" is created first on purpose of the check: the starts must follow the edges and not
    // the order of creation. The edges name tasks by id, so the tasks are created before them.
    void DeclareTasks() override {
        for (const char* id : {"last", "left", "right", "join"}) {
            CreateTask<PlannedTask>(id);
        }
        AddDependencies("join", {"left", "right"});
        AddDependencies("last", {"join"});
    }
};

// Adds two wrong edges to the diamond: one has an unknown id beside a good one in its list of
// dependencies, the other names an unknown task as the one that waits.
class MisspeltGraph : public DiamondGraph {
    void DeclareTasks() override {
        DiamondGraph::DeclareTasks();
        AddDependencies("left", {"rihgt", "right"});
        AddDependencies("lats", {"left"});
    }
};

class BootstrapServiceTest : public ApplicationTest {
protected:
    BootstrapServiceTest() {
        // Members are built before this body, so the recorder already exists when it takes the
        // place of the real funnel service.
        Slot<Container>().Override<FunnelAnalyticsService>(funnel);
        Slot<Container>().BindSingle<ApplicationInfoDataModel>();
        Slot<Container>().BindSingle<BootstrapService>();
    }

    void Start(std::map<std::string, std::string> behaviours) {
        // Tasks can run inside the call to Start, so their behaviours have to be in place first.
        plan.behaviours = std::move(behaviours);
        service->Start(MakeRef<DiamondGraph>());
    }

    const Ref<FunnelRecorder> funnel = MakeRef<FunnelRecorder>();
    Injected<BootstrapService> service;
    Injected<ApplicationInfoDataModel> info;
    // The same slot that PlannedTask writes to, so a test sees each start as it happens.
    Plan& plan = Slot<Plan>();
    EventRecorder<> completions{Constants::EVENT_START_GAME_COMPLETED};
};

TEST_F(BootstrapServiceTest, TasksThatResolveAtOnceRunOnceEachAndFinishOnce) {
    Start({});

    EXPECT_THAT(plan.started, ElementsAre("left", "right", "join", "last"));
    EXPECT_THAT(funnel->steps, ElementsAre("start", "finish"));
    EXPECT_EQ(completions.ids.size(), 1u);
}

TEST_F(BootstrapServiceTest, AFailureStopsTheGraphAndARetryRunsOnlyWhatIsMissing) {
    Start({{"left", "wait"}, {"right", "wait"}});
    plan.reject.at("left")();
    // "right" finishes after the failure. Its result is kept, but "join" must not start.
    plan.resolve.at("right")();
    EXPECT_EQ(reports.Take("Failed with the following exception: gave up"), 1);
    EXPECT_TRUE(info->loadingError.Value());

    service->ReloadBootstrap(false);
    // Only "left" runs again, because "right" had already resolved.
    EXPECT_THAT(plan.started, ElementsAre("left", "right", "left"));

    plan.resolve.at("left")();
    EXPECT_THAT(plan.started, ElementsAre("left", "right", "left", "join", "last"));
    EXPECT_THAT(funnel->steps, ElementsAre("start", "reload_start", "finish"));
}

TEST_F(BootstrapServiceTest, TheLateOutcomeOfAReplacedTaskIsIgnored) {
    Start({{"left", "wait"}, {"right", "wait"}});
    // A copy, since the reload starts both tasks again and overwrites their callbacks in `plan`.
    const Plan firstAttempt = plan;
    service->ReloadBootstrap(false);

    // The old rejection comes while the new attempt is running, and would set the loading error if
    // it counted. The old resolution comes after the finish, and would complete the start a second
    // time.
    firstAttempt.reject.at("left")();
    plan.resolve.at("left")();
    plan.resolve.at("right")();
    firstAttempt.resolve.at("right")();

    EXPECT_FALSE(info->loadingError.Value());
    EXPECT_EQ(completions.ids.size(), 1u);
}

TEST_F(BootstrapServiceTest, ATaskThatAsksForARetryWhileItStartsIsReplaced) {
    Start({{"left", "retry"}});
    // The second "left" and the "right" come from the reload inside the first "left". The outer
    // start must not go on to run "right" again once that call returns.
    EXPECT_THAT(plan.started, ElementsAre("left", "left", "right"));

    plan.resolve.at("left")();
    EXPECT_EQ(completions.ids.size(), 1u);
}

TEST_F(BootstrapServiceTest, AnExceptionFromTheFirstTaskFailsTheStart) {
    Start({{"left", "throw"}});

    EXPECT_EQ(reports.Take("exception: broke"), 1);
    // The exception ends the start there: "right" depends on nothing, yet it is not run.
    EXPECT_THAT(plan.started, ElementsAre("left"));
}

TEST_F(BootstrapServiceTest, ATimeOutFailsOnlyATaskThatIsStillRunning) {
    Start({{"left", "time out"}, {"right", "time out"}});
    plan.resolve.at("left")();
    StepFrames(60);

    // Both tasks set a time-out, but "left" had resolved before it ran out, so only "right" is
    // reported.
    EXPECT_EQ(reports.Take("too slow"), 1);
}

TEST_F(BootstrapServiceTest, AStoppedTaskIsDoneAndAResetOneForgetsItsTimeOut) {
    plan.behaviours["solo"] = "time out";
    const Ref<BootstrapTask> task = MakeRef<PlannedTask>();
    task->SetId("solo");
    task->Run();
    task->StopTask();
    EXPECT_TRUE(task->IsDone());

    task->Reset();
    EXPECT_TRUE(task->IsCancelled());
    task->Run();
    // The first run gets half a second into its one-second time-out before the reset. After
    // another 0.75 seconds the old time-out would be at 1.25 and overdue, while the new one is
    // only at 0.75, so nothing may fire. The last half second takes the new one to 1.25, and it
    // fires.
    StepFrames(FramesPerSecond / 2);
    task->Reset();
    bool timedOut = false;
    task->Run().Catch(task.Get(), [&timedOut](const std::exception&) { timedOut = true; });
    StepFrames(FramesPerSecond * 3 / 4);
    EXPECT_FALSE(timedOut);
    StepFrames(FramesPerSecond / 2);
    EXPECT_TRUE(timedOut);
}

TEST_F(BootstrapServiceTest, TheStartWaitsThreeSecondsAtMostForTheFirstCrashReporter) {
    CrashlyticsService::Init({});  // a check under way answers no later caller
    const Ref<BootstrapTask> task = MakeRef<CrashlyticsInitialisationTask>();
    const Promise started = task->Run();
    // Looking at two and at four seconds brackets the limit of three without depending on the
    // exact frame.
    StepFrames(2 * FramesPerSecond);
    EXPECT_TRUE(started.IsPending());

    StepFrames(2 * FramesPerSecond);
    // The time-out resolves the task and does not reject it, so a silent crash reporter delays the
    // start but cannot fail it.
    EXPECT_TRUE(started.IsResolved());
    EXPECT_TRUE(reports.Logged("[Crashlytics] Initialisation Timed out."));
    EXPECT_THAT(funnel->steps, testing::IsEmpty());
}

TEST_F(BootstrapServiceTest, ArtThatCannotBeTakenInFailsTheStartSoThatItCanBeRetried) {
    // Nothing here is bound to take the atlases in.
    const Ref<BootstrapTask> task = MakeRef<LoadSpriteAtlasesTask>();
    bool failed = false;
    task->Run().Catch(task.Get(), [&failed](const std::exception&) { failed = true; });
    StepFrames();

    // The error is reported and also passed on as a rejection. If the task only reported it, the
    // start would go on without its art.
    EXPECT_TRUE(failed);
    EXPECT_EQ(reports.Take("On Loading All Sprite Atlases Exception: "), 1);
    EXPECT_THAT(funnel->steps, testing::IsEmpty());
}

TEST_F(BootstrapServiceTest, TheAutoReloadTaskOnlyComplainsInAnOrdinaryBuild) {
    // The task resolves within the call and only writes to the log, so it does not hold up a
    // start.
    EXPECT_TRUE(MakeRef<AutoReloadAssetsTask>()->Run().IsResolved());
    EXPECT_TRUE(reports.Logged("AUTO RELOAD TASK SHOULD ONLY RUN"));
}

TEST_F(BootstrapServiceTest, UnknownIdsAreReportedAndTheOtherEdgesHold) {
    service->Start(MakeRef<MisspeltGraph>());

    EXPECT_EQ(reports.Take("Can't find a task - issue with id: rihgt"), 1);
    EXPECT_EQ(reports.Take("Task lats is missing"), 1);
    EXPECT_TRUE(reports.Logged("Tried to add a null task as a dependency to left"));
    // "left" now comes after "right", so the good id in its list still counts although its
    // neighbour is unknown. The edge for "lats" is dropped, and "last" goes on waiting for "join".
    EXPECT_THAT(plan.started, ElementsAre("right", "left", "join", "last"));
}

}  // namespace

}  // namespace brinehold
