/*
 * Drives the application through cold starts, failures, retries, reloads and restarts, and checks
 * how far it gets. WatchedStart puts a recording funnel and a scripted version check into the
 * container, so that a test reads progress as step names and steers the outcome by changing the
 * answer. Other failures come from an overridden service or from a fault injected into the local
 * backend. The later tests compare the application before and after a reload to find what was
 * doubled, lost or replaced.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "accounts/experiments/VeskMessages.h"
#include "accounts/experiments/VeskService.h"
#include "analytics/attribution/AppsFlyerSceneComponent.h"
#include "analytics/funnel/FunnelAnalyticsService.h"
#include "analytics/service/IAnalyticsService.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/routines/SceneAttachment.h"
#include "app/base/time/TimeService.h"
#include "app/startup/tasks/VersionCheckTask.h"
#include "backend/LocalBackend.h"
#include "backend/http/Messages.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "data/store/SaveFiles.h"
#include "framework/game/GameServices.h"
#include "framework/scene/SceneAttachment.h"
#include "online/pvp/PvpService.h"
#include "platform/async/Task.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Ref.h"
#include "platform/device/Preferences.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Container.h"
#include "platform/inject/Injected.h"
#include "platform/json/JsonValue.h"
#include "platform/scene/Scene.h"
#include "support/EventRecorder.h"
#include "support/FunnelRecorder.h"
#include "support/GameTest.h"
#include "support/LegalNotice.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/pirate_level_hud.h"
#include "ui/panel_ids/update_notification_panel.h"

namespace brinehold {

namespace {

using testing::IsSupersetOf;

/// Answers the version check as the test says.
class ScriptedExperiments : public VeskService {
public:
    // Answers a frame later and copies the answer at that moment, so a test can change it between
    // a failed attempt and the retry.
    Task<AssignmentsResponse> FetchAssignments(std::vector<std::string> /*experiments*/) override {
        co_await NextFrame();
        co_return answer;
    }

    /// An entry that carries an error of its own does not count.
    void RequireVersion(const std::string& version, bool withError = false) {
        // Entries are appended, so they stand in the answer in the order of the calls.
        auto& entry = answer.data.emplace_back();
        entry.experiment = VersionCheckTask::VERSION_EXPERIMENT_ID;
        entry.variables = JsonValue::Parse(R"({"minAndroidVersion": ")" + version + R"("})");
        if (withError) {
            entry.error = VeskAssignmentsError{.code = "unassigned"};
        }
    }

    AssignmentsResponse answer;
};

/// A start-up that the test watches and steers. It outlives the application.
struct WatchedStart {
    // The prepare step captures this object by pointer, so the object must last as long as the
    // options are in use; the tests declare it before their Player, which is therefore destroyed
    // first. With waitForStart off, the test gets control while the start-up is still running and
    // can look at the loading screen or at a failure.
    PlayerOptions Options() const {
        const auto prepare = [this] {
            Slot<Container>().Override<FunnelAnalyticsService>(funnel);
            Slot<Container>().Override<VeskService>(experiments);
        };
        return {.prepare = prepare, .waitForStart = false};
    }

    // Compares whole names, so "start" does not count "reload_start".
    int Count(const std::string& step) const { return static_cast<int>(std::ranges::count(funnel->steps, step)); }

    Ref<FunnelRecorder> funnel = MakeRef<FunnelRecorder>();
    Ref<ScriptedExperiments> experiments = MakeRef<ScriptedExperiments>();
};

// Adds the length of the list to the count of the nodes below each entry. An empty list gives 0,
// which ends the descent. A root with two children, one of which has a child of its own, gives 1 +
// 2 + 1 = 4.
std::size_t CountNodes(const std::vector<Handle<Node>>& nodes) {
    std::size_t count = nodes.size();
    for (const Handle<Node>& node : nodes) {
        count += CountNodes(node->Children());
    }
    return count;
}

TEST(ShellJourney, AColdStartPassesEveryStepAndHidesTheLoadingScreen) {
    WatchedStart start;
    // The answer holds a version far too new but with an error, then the running version, then the
    // far too new one without an error. The start goes through, so neither the entry with the
    // error nor the one behind the fitting version holds it back.
    start.experiments->RequireVersion("999.0.0", /*withError=*/true);
    start.experiments->RequireVersion(BuildInfo::Version());
    start.experiments->RequireVersion("999.0.0");
    Player player(start.Options());
    EventRecorder<> completions{Constants::EVENT_START_GAME_COMPLETED};
    // The bar has to be seen first, or the later check that it is gone would also pass on a start
    // that did not show it.
    player.WaitFor("progressBar");

    player.WaitUntilStarted();

    EXPECT_FALSE(player.Sees("progressBar"));
    EXPECT_EQ(completions.ids.size(), 1u);
    for (const char* step : {"start",
                             "client_settings",
                             "dlasync_load_complete",
                             "load_sprite_atlases",
                             "initial_load",
                             "loading_sceen_info",
                             "error_reporting",
                             "essential_services",
                             "version_check",
                             "network_services",
                             "engine_init_services",
                             "firebase_initialized",
                             "bugsnag_initialized",
                             "data_loader",
                             "orvoaccount_authenticated",
                             "game_backend_initialised",
                             "assets_loaded",
                             "migrators_finished",
                             "game_systems_initialized",
                             "cloud_service_connected",
                             "cloud_system_connected",
                             "pvp_connected",
                             "server_time_synced",
                             "fleet_connected",
                             "levelId",
                             "systems_initialized",
                             "finish"}) {
        // A count of 1 fails for a step left out as well as for one sent twice, and the name in
        // the message tells which step it was.
        EXPECT_EQ(start.Count(step), 1) << step;
    }
}

TEST(ShellJourney, AFailedStartWaitsForTheRetryButtonAndThenResumes) {
    WatchedStart start;
    start.experiments->answer.error = "no route";
    Player player(start.Options());
    PassLegalNotice(player);

    player.WaitFor("disconnectionPanel");
    // A second more gives a start that ran on past the failure time to show itself:
    // network_services comes after the version check and must not have been sent.
    player.Wait(1);
    // One report for one attempt: a start that tried again by itself would have left more.
    EXPECT_EQ(player.reports.Take("Error Fetching Assignment no route"), 1);
    EXPECT_EQ(start.Count("network_services"), 0);

    start.experiments->answer.error.clear();
    player.Tap("retryButton");
    player.WaitUntilStarted();
    // The retry goes on from the failed step. initial_load lies before it and stays at 1, while
    // finish is reached for the first time.
    EXPECT_EQ(start.Count("initial_load"), 1);
    EXPECT_EQ(start.Count("finish"), 1);
}

TEST(ShellJourney, AnAccountThatCannotSignInIsAskedAgainByTheRetry) {
    WatchedStart start;
    Player player(start.Options());
    player.Backend().Inject({.path = "/account", .answer = backend::Response::Text("closed", 503)});
    PassLegalNotice(player);

    player.WaitFor("disconnectionPanel");
    EXPECT_EQ(player.reports.Take("[OrvoAccount] Authentication Failed."), 1);
    EXPECT_EQ(start.Count("orvoaccount_authenticated"), 0);

    // The fault is taken away before the tap, so that the retry meets a backend that answers
    // again.
    player.Backend().ClearFaults();
    player.Tap("retryButton");
    player.WaitUntilStarted();
    EXPECT_EQ(start.Count("orvoaccount_authenticated"), 1);
    // The data is loaded before the sign-in, so a count of 1 shows that the retry did not repeat
    // the work already done.
    EXPECT_EQ(start.Count("data_loader"), 1);
}

/// The first request for the time ends without an answer.
class ForgetfulServer : public PvpService {
public:
    Task<> GetServerTime(Action<DateTime> successAction) override {
        // On the first call the count goes from 0 to 1, which is not above 1, so the task
        // completes without calling successAction. From the second call on, the real service does
        // the work.
        if (++requests > 1) {
            co_await PvpService::GetServerTime(successAction);
        }
    }

private:
    int requests = 0;
};

TEST(ShellJourney, AStartThatGetsNoServerTimeOffersARetryInsteadOfHanging) {
    // The count of requests lives in this one instance, so the retry has to reach the same
    // instance for its request to be the second.
    const auto prepare = [] { Slot<Container>().Override<PvpService>(MakeRef<ForgetfulServer>()); };
    Player player({.prepare = prepare, .waitForStart = false});
    PassLegalNotice(player);

    player.WaitFor("disconnectionPanel");
    EXPECT_EQ(player.reports.Take("failed to get the server time"), 1);

    player.Tap("retryButton");
    player.WaitUntilStarted();
    EXPECT_NEAR((player.Get<TimeService>().GetServerTime() - Time::UtcNow()).TotalSeconds(), 0, 1);
}

TEST(ShellJourney, ABuildThatIsTooOldGoesNoFurtherThanTheUpdateNotice) {
    WatchedStart start;
    start.experiments->RequireVersion("999.0.0");
    Player player(start.Options());
    PassLegalNotice(player);

    player.WaitFor("forceUpdatePanel");
    // Five seconds more, in case the notice merely covered a start that was still going on;
    // HasStarted would then turn true.
    player.Wait(5);

    EXPECT_FALSE(player.HasStarted());
    // A build that is too old is not treated as a failed connection, so no retry is offered for
    // it.
    EXPECT_FALSE(player.Sees("disconnectionPanel"));
}

/// Switches cloud save off as soon as the configuration has been read.
class OfflineFunnel : public FunnelRecorder {
    // The base class records the step first, so Count still sees it. The switch then falls between
    // the loading of the configuration and the steps that come after data_loader. The
    // configuration is looked up at this moment because the funnel is made before the application
    // and its data exist.
    void TrySendAnalytic(const std::string& type, const std::string& breadcrumb, int step) override {
        FunnelRecorder::TrySendAnalytic(type, breadcrumb, step);
        if (type == "data_loader") {
            Injected<DataProviderSystem>()->GetGameConfig()->cloudSaveEnabled = false;
        }
    }
};

TEST(ShellJourney, WithCloudSaveOffTheGameStartsOnTheDevicesClock) {
    // Only the funnel is replaced; experiments keeps its default, and steps are still recorded
    // because an OfflineFunnel is a FunnelRecorder too.
    WatchedStart start{.funnel = MakeRef<OfflineFunnel>()};
    Player player(start.Options());
    player.WaitUntilStarted();

    EXPECT_EQ(start.Count("cloud_system_connected"), 0);
    EXPECT_NEAR((player.Get<TimeService>().GetServerTime() - Time::UtcNow()).TotalSeconds(), 0, 1);
}

TEST(ShellJourney, OnceTheCampIsFoundEveryStartBeginsThereAndASaveFromANewerBuildIsNoticed) {
    Player player;
    const auto level = [&player] {
        return player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentLevelId;
    };
    const auto isOpen = [&player](const char* panel) { return player.Get<GUIService>().IsPanelOpen(panel); };
    EXPECT_EQ(level(), "island_level_0");
    EXPECT_FALSE(isOpen(Constants::PANEL_ID_UPDATE_NOTIFICATION));
    EXPECT_EQ(Preferences::GetInt(SaveFiles::ANDROID_SAVE_FILE_MIGRATED), 1);

    // Only a start from cold marks the old save files as moved.
    Preferences::DeleteKey(SaveFiles::ANDROID_SAVE_FILE_MIGRATED);
    player.Reload();
    // The key was deleted just before, so its absence now shows that the reload did not write it
    // again.
    EXPECT_FALSE(Preferences::HasKey(SaveFiles::ANDROID_SAVE_FILE_MIGRATED));

    player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->visitedIslands.push_back(
        Constants::CAMP_LEVEL_ID);
    // A version far above the running one is put into the save, as a newer build would leave it.
    // The flush writes it out together with the visited camp, so that the restart reads both.
    player.Get<DatabaseService>().Set("app_version", JsonValue::Parse(R"([{"version": "999.0.0"}])"), true);
    player.Get<DatabaseService>().Flush();
    player.Restart();

    EXPECT_EQ(level(), Constants::CAMP_LEVEL_ID);
    EXPECT_TRUE(isOpen(Constants::PANEL_ID_PIRATE_LEVEL_HUD));
    EXPECT_TRUE(isOpen(Constants::PANEL_ID_UPDATE_NOTIFICATION));
}

TEST(ShellJourney, ReloadsLeaveNoDoubledListenerAndNoStaleView) {
    WatchedStart start;
    Player player(start.Options());
    player.WaitUntilStarted();
    player.Step();
    player.Get<DatabaseService>().Flush();
    // Gathers three numbers that would grow if a reload left something behind: listeners to the
    // end of the session, members of the global systems, and nodes in the scene. The wait comes
    // first, so that each count is taken two seconds after the reload.
    const auto census = [&player] {
        player.Wait(2);
        return std::tuple(GameServices::Analytics()->OnSessionEnding.Count(),
                          Injected<Systems>(Constants::KEY_GLOBAL_SYSTEM)->Members().size(),
                          CountNodes(Scene::Current().Top().Children()));
    };
    player.Reload();
    // The baseline is taken after a first reload and not after the cold start, so that two states
    // reached in the same way are compared.
    const auto afterFirstReload = census();

    // Emptied here, so that the steps examined below come from the second reload alone.
    start.funnel->steps.clear();
    player.Reload();

    EXPECT_EQ(census(), afterFirstReload);
    EXPECT_THAT(start.funnel->steps, IsSupersetOf({"reload_start", "reload_unload", "reload_services", "reload_assets",
                                                   "reload_data_version", "reload_store", "pvp_connected", "finish"}));
    EXPECT_EQ(start.Count("server_time_synced"), 0);
    // The account still holds its token, so it is not signed in again.
    EXPECT_EQ(start.Count("reload_account_token"), 0);
    EXPECT_EQ(player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->totalPlayedTime, 1);
}

// There is one scene for the whole run, so what hosts the routines of the framework and of the game, and the
// partner's receiver of attribution, stay where they are when the game reloads.
TEST(ShellJourney, TheRoutineHostsAndTheAttributionReceiverLastThroughAReload) {
    Player player;
    player.WaitUntilStarted();
    const Handle<AppsFlyerSceneComponent> receiver = Scene::FindScript<AppsFlyerSceneComponent>();
    ASSERT_TRUE(receiver);
    int frameworkFrames = 0;
    int gameFrames = 0;
    // Makes a routine that adds one to the given counter per frame until it is stopped. It holds a
    // reference to the counter, not a copy, so the two counters must outlive their routines; both
    // routines are stopped before the test ends.
    const auto counting = [](int& frames) {
        return [&frames]() -> Routine {
            for (;;) {
                ++frames;
                co_await NextFrame();
            }
        };
    };
    RoutineHandle framework = framework::SceneAttachment::AttachRoutine(counting(frameworkFrames));
    RoutineHandle game = SceneAttachment::AttachRoutine(counting(gameFrames));

    player.Reload();
    // The counts are read after the reload and must rise within the next two steps. A routine that
    // had died with the reload would leave them equal.
    const int frameworkBefore = frameworkFrames;
    const int gameBefore = gameFrames;
    player.Step(2);

    EXPECT_GT(frameworkFrames, frameworkBefore);
    EXPECT_GT(gameFrames, gameBefore);
    EXPECT_TRUE(receiver);
    // Equality with the handle taken before the reload shows that the same object stayed, and not
    // that a new one of its type took its place.
    EXPECT_EQ(Scene::FindScript<AppsFlyerSceneComponent>(), receiver);
    framework.Stop();
    game.Stop();
}

}  // namespace

}  // namespace brinehold
