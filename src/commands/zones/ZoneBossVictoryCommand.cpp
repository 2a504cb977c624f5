/*
 * Stops the game clock, mails the reward and opens the victory screen, whose callback leads back
 * to the zone view and restarts the clock. If a standard exception interrupts this, the body
 * reports it and takes the same way back at once. The analytics entry and the task event go out
 * once the screen is set up, without waiting for it to be closed.
 */
#include "commands/zones/ZoneBossVictoryCommand.h"

#include <exception>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/records/sea/ZoneBossData.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "island/mail/MailBoxSystem.h"
#include "sea_ui/bosses/ZoneBossVictoryViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/zone_boss_victory_panel.h"

namespace brinehold {

void ZoneBossVictoryCommand::ExecuteBodyCommand(const CommandArguments& run) {
    LogWrapper::Log("[ZBE] Zone Boss Defeated");
    // Tested before the clock is stopped, so this early return leaves game and screen as they
    // were.
    if (!run.trigger) {
        ErrorReporting::RecordException("ZoneBossVictory - null trigger",
                                        "the trigger, which should be the zone boss entity, is null.");
        return;
    }
    try {
        Celebrate(*run.trigger);
    } catch (const std::exception& error) {
        ErrorReporting::RecordException("ZoneBossVictory - Exception",
                                        std::string("Exception occurred during the command: ") + error.what());
        // Celebrate stops the clock first, so without this call an exception would leave the game
        // standing still.
        ReturnToSea();
    }
}

void ZoneBossVictoryCommand::Celebrate(const GameEntity& defeated) {
    GameTimeSystem::Stop();
    const Ref<ZoneBossData> boss = dataProviderSystem->GetZoneBossDataByZoneObjectId(defeated.objectId());
    MailReward(*boss);

    guiService->ChangeState(Constants::GUI_STATE_ID_ZONE_BOSS_VICTORY_STATE);
    // The callback keeps a plain pointer to this command, which must therefore still exist when
    // the screen is closed.
    guiService->GetPanelView<ZoneBossVictoryViewPresenter>(Constants::PANEL_ID_ZONE_BOSS_VICTORY_PANEL)
        ->SetData(boss, [this] { ReturnToSea(); });

    AnalyticTracker::TrackBossEncounter(boss->zoneObjectId, "defeated");
    TaskEvents::Dispatch(TaskType::DefeatZoneBoss, boss->zoneObjectId);
}

void ZoneBossVictoryCommand::MailReward(const ZoneBossData& boss) {
    std::vector<RuntimePlayerMessagePayloadData> payload;
    // If the reward id finds no object, the mail still goes out, with an empty payload.
    if (const Ref<GridObjectData> reward = dataProviderSystem->GetGridObjectData(boss.rewardObjectId)) {
        payload.push_back({.gridObjectId = reward->objectId, .icon = reward->icon, .quantity = 1});
    }
    mailBoxSystem->SendMessage(Constants::MAIL_TEMPLATE_ID_ZONE_BOSS_DEFEAT_REWARD, payload);
}

void ZoneBossVictoryCommand::ReturnToSea() {
    guiService->ChangeState(Constants::GUI_STATE_ID_ZONE_UI);
    GameTimeSystem::Resume();
}

}  // namespace brinehold
