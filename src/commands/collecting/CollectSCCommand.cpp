/*
 * Supplies the gold side of currency collecting, and adds a tail step that sends coins flying to
 * the HUD.
 */
#include "commands/collecting/CollectSCCommand.h"

#include <utility>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/DataKeys.h"
#include "data/records/commands/CommandData.h"
#include "data/records/island/GridObjectData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/factory/FactoryGUI.h"
#include "platform/core/Format.h"
#include "ui/hud/CurrencyPanelSystem.h"

namespace brinehold {

// The first bracket that holds the amount wins, so the table must stay in ascending order. Upper
// bounds are inclusive: 10 gives 1, 11 gives 10, 100 gives 25, 1000 gives 100 and 1001 gives 500.
int CollectSCCommand::DividerForAmount(int amount) {
    constexpr std::pair<int, int> DividerUpTo[] = {{10, 1}, {99, 10}, {499, 25}, {1000, 100}};
    for (const auto& [most, divider] : DividerUpTo) {
        if (amount <= most) {
            return divider;
        }
    }
    return 500;
}

int CollectSCCommand::PriceOf(const GridObjectData& object) const {
    return object.softCurrencyPrice;
}

void CollectSCCommand::Gain(const CommandArguments& run, int amount) {
    runtimeCurrencyDataService->GainSC(amount);
    AnalyticTracker::TrackGainSC("collect_sc_command", amount, run.TriggerObjectId());
    factoryGui->DisplayFloatingTextWorldPos(Format("+{0}", amount), run.executePos,
                                            Constants::DB_KEY_SC_FLOATING_TEXT_VFX);
}

// This replaces the inherited tail, so the audio and the chained commands have to be started here.
void CollectSCCommand::ExecuteTailCommand(const CommandArguments& run) {
    const int count = run.commandData->count;
    currencyPanelSystem->AnimateCoinsToHUD(run.executePos, count, DividerForAmount(count));
    ExecuteAudio(run.commandData->audioId, run.executePos);
    ChainAndNotify(run);
}

}  // namespace brinehold
