/*
 * Handles the gem purchase of a premium chest as static steps that screens can combine. Unlock is
 * the whole path: it looks up the chest's data, checks the balance, charges the price and then
 * executes the unlock command on the entity. Pay does not look at the balance itself, so CanAfford
 * has to come first.
 */
#include "island_hud/chests/PremiumChestUnlock.h"

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "island_hud/OutOfCurrency.h"
#include "platform/inject/Injected.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

// Yields 0 when the chest has no data, so a price label then reads "0".
int PremiumChestUnlock::PriceOf(const GameEntity& entity) {
    const Ref<GridObjectData> data = Injected<DataProviderSystem>()->GetGridObjectData(entity.objectId());
    return data ? data->hardCurrencyPrice : 0;
}

bool PremiumChestUnlock::CanAfford(const GridObjectData& data, const std::string& originScreen) {
    if (Injected<RuntimeCurrencyDataService>()->HasHC(data.hardCurrencyPrice)) {
        return true;
    }
    ShowOutOfGems(*Injected<GUIService>(), originScreen, data.objectId);
    return false;
}

bool PremiumChestUnlock::Pay(const GridObjectData& data, const std::string& command, const std::string& reporter) {
    if (command.empty()) {
        ErrorReporting::RecordException(reporter, "No premium unlock command for " + data.objectId);
        return false;
    }
    // The charge comes after the command check, so a refused chest leaves the balance untouched.
    Injected<RuntimeCurrencyDataService>()->SpendHC(data.hardCurrencyPrice);
    AnalyticTracker::TrackSpendHC("premium_chest", data.hardCurrencyPrice, data.objectId, data.objectId);
    return true;
}

void PremiumChestUnlock::Unlock(const Ref<GameEntity>& entity) {
    if (!entity || !entity->isEnabled()) {
        return;
    }
    const Ref<GridObjectData> data = Injected<DataProviderSystem>()->GetGridObjectData(entity->objectId());
    if (!data || !CanAfford(*data, ORIGIN_SCREEN)) {
        return;
    }
    // An entity without a command component gives an empty string here, which makes Pay report and
    // return false, and nothing is executed.
    const std::string command = entity->hasCommand() ? entity->command().onPremiumUnlockCommand : "";
    if (Pay(*data, command, "PremiumLockedChestHUD")) {
        Injected<CommandSystem>()->Execute({}, command, entity);
    }
}

}  // namespace brinehold
