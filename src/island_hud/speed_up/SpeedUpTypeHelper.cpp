/*
 * Writes an entity's remaining time to a HUD label and carries a gem purchase through. The
 * purchase checks the running timer, the strategy's own validation and the balance in that order,
 * and charges only when all three pass. The callback comes last, after the strategy has taken
 * effect.
 */
#include "island_hud/speed_up/SpeedUpTypeHelper.h"

#include <string>

#include "app/base/time/TimeService.h"
#include "commands/utilities/GameUtils.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "island_hud/OutOfCurrency.h"
#include "island_hud/speed_up/SpeedUpTypeDetails.h"
#include "platform/widgets/Text.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

namespace {

// The null test comes first because the other two dereference the entity.
bool HasRunningTimer(const Ref<GameEntity>& entity) {
    return entity && entity->hasTimedCommand() && entity->timedCommand().enabled;
}

}  // namespace

void SpeedUpTypeHelper::UpdateHUD(const Ref<GameEntity>& entity, const Handle<Text>& timerText,
                                  const Action<>& onUpdateHUD) const {
    if (!HasRunningTimer(entity)) {
        return;
    }
    timerText->SetText(TimeService::GetFormattedTime(entity->timedCommand().remainingTime));
    Invoke(onUpdateHUD);
}

void SpeedUpTypeHelper::SpeedUp(Ref<GameEntity> entity, Ref<SpeedUpTypeDetails> speedUpTypeDetails,
                                const Handle<Node>& uiToFlash, const std::string& originScreen,
                                const Action<int>& onSpeedUp) {
    if (!HasRunningTimer(entity) || !speedUpTypeDetails->Validate()) {
        return;
    }
    // Computed once, so the balance check, the charge and the callback share one figure even
    // though Execute may change the timer behind it.
    const int cost = speedUpTypeDetails->CalculateCost(entity);
    if (!runtimeCurrencyDataService->HasHC(cost)) {
        ShowOutOfGems(*guiService, originScreen, entity->objectId());
        return;
    }
    runtimeCurrencyDataService->SpendHC(cost);
    GameUtils::FlashUI(uiToFlash, SPEED_UP_FLASH_LERP_LENGTH);
    speedUpTypeDetails->Execute(entity);
    Invoke(onSpeedUp, cost);
}

}  // namespace brinehold
