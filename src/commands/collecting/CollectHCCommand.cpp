/*
 * Supplies the gem side of currency collecting: the price is the object's hard currency price, and
 * a gain is booked, tracked and shown as floating text.
 */
#include "commands/collecting/CollectHCCommand.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/DataKeys.h"
#include "data/records/island/GridObjectData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/factory/FactoryGUI.h"
#include "platform/core/Format.h"

namespace brinehold {

int CollectHCCommand::PriceOf(const GridObjectData& object) const {
    return object.hardCurrencyPrice;
}

// The base class calls this only with an amount above 0, so the text reads like "+5".
void CollectHCCommand::Gain(const CommandArguments& run, int amount) {
    runtimeCurrencyDataService->GainHC(amount);
    AnalyticTracker::TrackGainHC("collect_hc_command", amount, run.TriggerObjectId());
    factoryGui->DisplayFloatingTextWorldPos(Format("+{0}", amount), run.executePos,
                                            Constants::DB_KEY_HC_FLOATING_TEXT_VFX);
}

}  // namespace brinehold
