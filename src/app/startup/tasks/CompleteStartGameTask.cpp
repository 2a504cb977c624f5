/*
 * Runs the last stretch of a start-up in one synchronous pass, from the tutorial wiring to the
 * first level, the notices and the full save. The order carries the meaning: the backup is
 * released only after the level has loaded, and the flush comes after that. Cold start and reload
 * share the code and differ in one preference.
 */
#include "app/startup/tasks/CompleteStartGameTask.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/gestures/LevelGestureService.h"
#include "app/base/gestures/ZoneGestureService.h"
#include "app/startup/FunnelSteps.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "data/store/SaveFiles.h"
#include "data/versions/DataVersionService.h"
#include "entities/audio/AudioService.h"
#include "island/loading/LevelLoaderSystem.h"
#include "online_ui/notices/UpdateNotificationPanelViewPresenter.h"
#include "platform/core/Lists.h"
#include "platform/device/Preferences.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Localization.h"
#include "progression/tutorial/TutorialActionHandlerSystem.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/loading/AsyncProgress.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/panel_ids/pirate_level_hud.h"
#include "ui/panel_ids/update_notification_panel.h"
#include "ui/player_level/PirateLevelViewPresenter.h"
#include "ui/popups/InformationPanelViewPresenter.h"

namespace brinehold {

namespace {

// The list is assigned, not appended to, so running this again on a reload still leaves two
// gesture services in it.
void WireTutorialActions() {
    const Injected<TutorialActionHandlerSystem> actions;
    actions->gestureServices = {Injected<LevelGestureService>().AsRef(), Injected<ZoneGestureService>().AsRef()};
    Injected<TutorialService>()->AddActionHandler(actions.AsRef());
}

/// The camp, once the player has found it.
std::string FirstLevelId() {
    // A player whose visitedIslands holds the camp starts there, even if currentIslandLevelId
    // names another island. Without the camp in the list, that saved id is used.
    const auto progression = Injected<RuntimeProgressionDataService>()->GetRuntimeProgressionData();
    if (Lists::Contains(progression->visitedIslands, Constants::CAMP_LEVEL_ID)) {
        return Constants::CAMP_LEVEL_ID;
    }
    return Injected<RuntimePlayerDataService>()->GetRuntimePlayerData()->currentIslandLevelId;
}

void LoadFirstLevel() {
    const std::string levelId = FirstLevelId();
    // Sent once the id is known but before the load. A start that stops inside LoadLevel has
    // therefore reported this step, but not SystemsInitialized.
    FunnelSteps::LevelId.Send();
    Injected<LevelLoaderSystem>()->LoadLevel(levelId);
    Injected<GUIService>()->OpenPanelView<PirateLevelViewPresenter>(Constants::PANEL_ID_PIRATE_LEVEL_HUD)->Setup();
}

void WarnOfSaveFromNewerBuild() {
    if (Injected<DataVersionService>()->IsCurrentVersionOlder("")) {
        Injected<GUIService>()
            ->OpenPanelView<UpdateNotificationPanelViewPresenter>(Constants::PANEL_ID_UPDATE_NOTIFICATION)
            ->SetupVersionUpdate();
    }
}

void TellOfRestoredSave() {
    if (Injected<DatabaseService>()->RestoredFromBackup()) {
        Injected<GUIService>()
            ->OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, /*isGlobal=*/true)
            ->SetData(Localization::Translate("General/SaveRestoredFromBackup"));
    }
}

}  // namespace

void CompleteStartGameTask::Start() {
    // The preference is written by a cold start only; a reload leaves it as it is.
    if (!isReloading) {
        Preferences::SetInt(SaveFiles::ANDROID_SAVE_FILE_MIGRATED, 1);
    }
    AsyncProgress::SetProgressText("Starting the game...");
    // The handler is in place before the level loads, so tutorial actions that come with the level
    // can find it.
    WireTutorialActions();
    AnalyticTracker::InitPayload();
    Injected<AudioService>()->EnableAudio();

    LoadFirstLevel();
    // The level has read the last of the save, so the flush below may make it the backup.
    Injected<DatabaseService>()->ReleaseBackup();
    FunnelSteps::SystemsInitialized.Send();
    WarnOfSaveFromNewerBuild();
    TellOfRestoredSave();

    // Writes the save with the cloud copy requested. It has to stay after ReleaseBackup, because
    // the backup is held until then.
    Injected<DatabaseService>()->Flush(/*saveToCloud=*/true);
    AnalyticTracker::SendSettingsEvent();
    // Reached only after all the steps above have returned, so the task does not count as done
    // while the level is still being requested.
    Resolve();
}

}  // namespace brinehold
