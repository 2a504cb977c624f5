#include "island_hud/chests/PremiumLockedChestHUD.h"

#include <string>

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
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(PremiumLockedChestHUD);
REGISTER_SCRIPT(PremiumLockedCrewChestHUD);

int PremiumChestUnlock::PriceOf(const GameEntity& entity) {
    const Ref<GridObjectData> data = Injected<DataProviderSystem>()->GetGridObjectData(entity.objectId());
    return data ? data->hardCurrencyPrice : 0;
}

void PremiumChestUnlock::Unlock(const Ref<GameEntity>& entity) {
    if (!entity || !entity->isEnabled()) {
        return;
    }
    const Ref<GridObjectData> data = Injected<DataProviderSystem>()->GetGridObjectData(entity->objectId());
    if (!data) {
        return;
    }
    Injected<RuntimeCurrencyDataService> currency;
    if (!currency->HasHC(data->hardCurrencyPrice)) {
        ShowOutOfGems(*Injected<GUIService>(), ORIGIN_SCREEN, entity->objectId());
        return;
    }
    const std::string command = entity->hasCommand() ? entity->command().onPremiumUnlockCommand : "";
    if (command.empty()) {
        // Gems for nothing would be lost: the chest's data lacks its way of opening.
        ErrorReporting::RecordException("PremiumLockedChestHUD", "No premium unlock command for " + entity->objectId());
        return;
    }
    currency->SpendHC(data->hardCurrencyPrice);
    AnalyticTracker::TrackSpendHC("premium_chest", data->hardCurrencyPrice, data->objectId, entity->objectId());
    Injected<CommandSystem>()->Execute({}, command, entity);
}

void PremiumLockedChestHUD::Awake() {
    LockedChestCard::Awake();
    unlockButton->onClick.Add(this, [this] { Unlock(); });
}

void PremiumLockedChestHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    LockedChestCard::Setup(hudId, owner);
    cost->SetText(std::to_string(PremiumChestUnlock::PriceOf(*entity)));
}

void PremiumLockedChestHUD::Unlock() {
    PremiumChestUnlock::Unlock(entity);
}

void PremiumLockedCrewChestHUD::Awake() {
    HUD_Object::Awake();
    unlockButton->onClick.Add(this, [this] { Unlock(); });
}

void PremiumLockedCrewChestHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    title->SetText(Localization::Translate("GridObjects/" + entity->objectId()));
    cost->SetText(std::to_string(PremiumChestUnlock::PriceOf(*entity)));
}

void PremiumLockedCrewChestHUD::Unlock() {
    PremiumChestUnlock::Unlock(entity);
}

}  // namespace brinehold
