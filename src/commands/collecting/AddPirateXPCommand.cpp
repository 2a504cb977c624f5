/*
 * Books a command's experience with the pirate level logic, then shows it as a floating effect
 * followed by an update of the level HUD. The level and experience reached are packed into a Gain,
 * so that the display can run later without asking the logic again. Depending on the record's
 * output, the display runs at once or goes through the GUI's event queue.
 */
#include "commands/collecting/AddPirateXPCommand.h"

#include "app/base/constants/WorldIds.h"
#include "app/base/time/TimeService.h"
#include "commands/utilities/GameUtils.h"
#include "data/records/commands/CommandData.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/floating/XpFloatingUI.h"
#include "platform/core/Reports.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/pirate_level_hud.h"
#include "ui/player_level/PirateLevelViewPresenter.h"

namespace brinehold {

void AddPirateXPCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const CommandData& record = *run.commandData;
    const Variant* target = record.payload.TryGet(TARGET_PAYLOAD);
    pirateLevelLogic.AddPirateXp(record.count, target ? target->ToString() : "");
    if (record.count < 1) {
        return;
    }

    // Read after AddPirateXp, so the targets include this award. A later award may change the
    // totals while this one waits, but not what it shows.
    const Gain gain{
        .vfx = record.vfx,
        .position = run.executePos,
        .amount = record.count,
        .targetLevel = pirateLevelLogic.CurrentPirateLevelInfo().Level,
        .targetXp = pirateLevelLogic.CurrentPirateXp(),
    };
    if (record.output == Constants::XP_ANIMATION_FORCED) {
        ShowGain(gain);
    } else {
        QueueGain(gain);
    }
}

void AddPirateXPCommand::ExecuteTailCommand(const CommandArguments& run) {
    ExecuteAudio(run.commandData->audioId, run.executePos);
    ChainAndNotify(run);
}

void AddPirateXPCommand::QueueGain(const Gain& gain) {
    // The gain is captured by value because the queue may run this after the caller's Gain is
    // gone.
    const auto show = [this, gain](const Action<>& done) {
        // The queue stands still until it hears back, so a failed effect must not get in the way.
        Guarded([&] { ShowGain(gain); });
        Invoke(done);
    };
    const double now = (timeService->GetServerTime() - DateTime::UnixEpoch()).TotalMilliseconds();
    guiService->AddEventToQueue(
        {.panelDependencyId = Constants::PANEL_ID_PIRATE_LEVEL_HUD, .ignoreFloatingUI = true, .eventAction = show},
        GameUtils::GetTimestampPriority(now));
}

void AddPirateXPCommand::ShowGain(const Gain& gain) {
    // Without an effect this stays 0 and the HUD is updated with no wait; an effect with 1.5
    // seconds left delays it by 1.5.
    float flightTime = 0;
    if (const Ref<GameEntity> effect = entityFactory->CreateVFX(gain.vfx, gain.position)) {
        effect->viewObject()->GetScript<XpFloatingUI>()->SetXpText(gain.amount);
        flightTime = effect->autoDestroy().remainingTime;
    }
    const auto levelHud = guiService->OpenPanelView<PirateLevelViewPresenter>(Constants::PANEL_ID_PIRATE_LEVEL_HUD);
    const auto fillBar = [levelHud, gain] { levelHud->SetData(gain.targetLevel, gain.targetXp); };
    GameUtils::DelayedCall(levelHud.GetOwner(), flightTime, fillBar, /*ignoreTimeScale=*/true);
}

}  // namespace brinehold
