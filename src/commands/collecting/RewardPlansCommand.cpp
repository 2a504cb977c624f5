/*
 * Grants a positive count of plans, animates them to the HUD and reports the gain to analytics.
 */
#include "commands/collecting/RewardPlansCommand.h"

#include "analytics/AnalyticTracker.h"
#include "data/records/commands/CommandData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/GameEntity.h"
#include "platform/render/Screen.h"
#include "ui/hud/CurrencyPanelSystem.h"

namespace brinehold {

void RewardPlansCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const int count = run.commandData->count;
    if (count <= 0) {
        return;
    }
    // The start point is the middle of the screen without a trigger, the trigger's own position if
    // it has a view, and otherwise executePos.
    Vector3 from(Screen::Size().x / 2, Screen::Size().y / 2, 0);
    if (run.trigger) {
        from = run.trigger->hasView() ? run.trigger->position() : run.executePos;
    }
    currencyPanelSystem->AnimatePlansToHUD(from, count);
    runtimeCurrencyDataService->GainPlans(count);
    AnalyticTracker::TrackGainPlans("ship_upgrade", count, run.trigger ? run.TriggerObjectId() : "ship");
}

}  // namespace brinehold
