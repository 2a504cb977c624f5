/*
 * Keeps the trade fleet's badge and card in step with the fleet's state. Setup subscribes to the
 * island events and calls Refresh, and those events lead back into Setup until CleanUp
 * unsubscribes. The badge redraws after a short delay, while the card rebuilds its rows at once
 * and takes its timer from UpdateHUD. Delayed calls remember the entity they were made for and do
 * nothing if the HUD has since moved to another.
 */
#include "island_hud/trade/TradeFleetHUDs.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/TimeService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/BuildingComponents.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island/trade/TradeFleetSystem.h"
#include "island_hud/trade/TradeFleetRows.h"
#include "platform/scene/Node.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/trade_fleet_information_panel.h"

namespace brinehold {

REGISTER_SCRIPT(TradeFleetIdleHUD);
REGISTER_SCRIPT(TradeFleetHUD);

// Runs again for each island event that concerns the HUD, so the flag keeps a repeated set-up from
// subscribing twice.
void TradeFleetHUDBase::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    if (!subscribed) {
        EventDispatcherService<int>::Subscribe(this, Constants::EVENT_PIRATE_LEVEL_UP);
        EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_GRID_POSITION_GAME_ENTITY);
        subscribed = true;
    }
    Refresh();
}

// Clearing the flag lets a later Setup subscribe this HUD again.
void TradeFleetHUDBase::CleanUp() {
    HUD_Object::CleanUp();
    EventDispatcherService<int>::Unsubscribe(this);
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
    subscribed = false;
}

void TradeFleetHUDBase::Receive(const std::string& eventId, const int& /*level*/) {
    if (eventId != Constants::EVENT_PIRATE_LEVEL_UP || !entity) {
        return;
    }
    // The id and entity are captured now and compared when the delay ends. If the HUD was given
    // another owner in between, the old set-up is dropped instead of overwriting the new one.
    GameUtils::DelayedCall(this, LEVEL_UP_DELAY, [this, hud = id, owner = entity] {
        if (entity == owner) {
            Setup(hud, owner);
        }
    });
}

// The placed object only has to be non-null; it need not be this HUD's own. The set-up repeats
// with the HUD's own id and entity, since something placed elsewhere may change what the fleet can
// be given.
void TradeFleetHUDBase::Receive(const std::string& eventId, const Ref<GameEntity>& value) {
    if (eventId == Constants::EVENT_GRID_POSITION_GAME_ENTITY && value && entity) {
        Setup(id, entity);
    }
}

// Several refreshes within the delay each queue a call. That does no harm, because ShowBadge
// starts from a blank badge and reads the state afresh.
void TradeFleetIdleHUD::Refresh() {
    GameUtils::DelayedCall(this, BADGE_DELAY, [this, owner = entity] {
        if (entity == owner) {
            ShowBadge();
        }
    });
}

// Counts finished slots, not goods: slots at 5/5, 3/10 and 2/2 give 2 of 3, about 0.67, and the
// half-loaded one adds nothing. An order without slots gives 0, which also avoids dividing by
// zero.
float TradeFleetIdleHUD::OrderFill() const {
    const auto& slots = entity->tradeFleet().orderSlots;
    if (slots.empty()) {
        return 0;
    }
    const auto done = std::ranges::count_if(slots, [](const auto& slot) { return slot->amount >= slot->target; });
    return static_cast<float>(done) / static_cast<float>(slots.size());
}

// Checks the entity again because it may have been disabled, or lost its fleet, during the delay.
void TradeFleetIdleHUD::ShowBadge() {
    if (!entity || !entity->isEnabled() || !entity->hasTradeFleet()) {
        return;
    }
    // All four go off first, so at most one is on afterwards, whatever the previous state showed.
    lockedState->SetActive(false);
    orderState->SetActive(false);
    cooldownState->SetActive(false);
    readyState->SetActive(false);
    switch (entity->tradeFleet().state) {
        case TradeFleetState::Locked:
            lockedState->SetActive(true);
            pirateLevelText->SetText(std::to_string(dataProviderSystem->GetGameConfig()->tradeFleetPirateLevelUnlock));
            break;
        case TradeFleetState::Cooldown:
            cooldownState->SetActive(true);
            break;
        case TradeFleetState::Order:
            // An open order that the player can't add to right now shows no badge at all.
            if (tradeFleetSystem->CanFillAnySlot()) {
                orderState->SetActive(true);
                orderFillProgress->SetFillAmount(OrderFill());
            }
            break;
        case TradeFleetState::CompleteReady:
            readyState->SetActive(true);
            break;
    }
}

void TradeFleetHUD::Awake() {
    TradeFleetHUDBase::Awake();
    createdItemsCache.clear();
    completeOrderButton->onClick.Add(this, [this] { OnComplete(); });
    informationButton->onClick.Add(this, [this] { guiService->OpenPanelView(Constants::PANEL_TRADE_FLEET_INFO); });
}

// A type slot accepts a kind of object, so its sprite comes straight from the id, as "fruit" gives
// "fruit_type", with no row to look up. Otherwise a missing row is reported and gives a null
// sprite, and the caller still builds its item.
Ref<Sprite> TradeFleetHUD::SpriteOf(const std::string& id, bool isType) const {
    if (isType) {
        return spriteAtlasService->GetSprite(id + "_type");
    }
    const Ref<GridObjectData> data = dataProviderSystem->GetGridObjectData(id);
    if (!data) {
        ErrorReporting::RecordException("TradeFleetHUD", "Unable to find grid object data with id of " + id);
        return nullptr;
    }
    return spriteAtlasService->GetSprite(data->icon);
}

void TradeFleetHUD::ReleaseRows() {
    GameUtils::ReleaseComponents(createdItemsCache);
}

// Needs an entity, which Setup provides. Without an unlocked fleet the card hands over to the idle
// HUD and builds nothing.
void TradeFleetHUD::Refresh() {
    if (!entity->hasTradeFleet() || !tradeFleetSystem->IsTradeFleetUnlocked()) {
        objectSelectorHUDSystem->ShowIdleHUDForEntity(entity);
        return;
    }
    // Comes before either branch adds rows; otherwise each event would append another full set
    // under the same containers.
    ReleaseRows();
    const TradeFleetComponent& fleet = entity->tradeFleet();
    const TradeFleetState state = fleet.state;
    if (state == TradeFleetState::Order || state == TradeFleetState::CompleteReady) {
        activeContainer->SetActive(true);
        cooldownContainer->SetActive(false);
        for (const auto& slot : fleet.orderSlots) {
            const Handle<Node> row = GameUtils::CreateComponent(
                *dataProviderSystem, Constants::HUD_TRADE_FLEET_ORDER_COMPONENT, orderRootContainer);
            row->GetScript<TradeFleetOrderItemViewPresenter>()->Setup(
                slot, SpriteOf(slot->id, slot->orderSlotType == OrderSlotType::Type));
            createdItemsCache.push_back(row);
        }
        // Loot names concrete objects, so its sprites are looked up by id and not by type.
        for (const Loot& loot : fleet.loot) {
            const Handle<Node> row = GameUtils::CreateComponent(
                *dataProviderSystem, Constants::HUD_TRADE_FLEET_REWARD_ITEM, orderRewardContainer);
            row->GetScript<TradeFleetRewardItemViewPresenter>()->SetUp(SpriteOf(loot.objectId, false), loot.amount);
            createdItemsCache.push_back(row);
        }
        const bool canComplete = tradeFleetSystem->CanRewardTradeFleetOrder();
        completeOrderButton->GetNode().SetActive(canComplete);
        incompleteOrderButton->SetActive(!canComplete);
    } else if (state == TradeFleetState::Cooldown) {
        activeContainer->SetActive(false);
        cooldownContainer->SetActive(true);
        for (const auto& slot : fleet.orderSlots) {
            const Handle<Node> row = GameUtils::CreateComponent(
                *dataProviderSystem, Constants::HUD_TRADE_FLEET_ORDER_PREVIEW_COMPONENT, previewContainer);
            row->GetScript<TradeFleetPreviewViewPresenter>()->Setup(
                SpriteOf(slot->id, slot->orderSlotType == OrderSlotType::Type));
            createdItemsCache.push_back(row);
        }
    }
}

// One stored remaining time serves both phases; whether the fleet is active decides which total
// and which widgets go with it.
void TradeFleetHUD::UpdateHUD() {
    const bool active = tradeFleetSystem->IsTradeFleetActive();
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    const float remaining = runtimePlayerDataService->GetRuntimePlayerData()->tradeFleetRemainingTime;
    const float total = static_cast<float>(active ? config->tradeFleetActiveTime : config->tradeFleetCooldownTime);
    (active ? activeTimerText : cooldownTimerText)->SetText(TimeService::GetFormattedTime(remaining + 1, true));
    // The bar shows the share of time left and empties as it runs: with 900 of 3600 seconds left
    // it is 1 - 2700 / 3600 = 0.25. A phase configured with no length is skipped to avoid dividing
    // by zero.
    if (total > 0) {
        (active ? activeTimerProgress : cooldownTimerProgress)->SetValue(1 - (total - remaining) / total);
    }
}

// The card gives way to the idle HUD only if the reward was really given; a refused press leaves
// it open.
void TradeFleetHUD::OnComplete() {
    if (entity && tradeFleetSystem->RewardTradeFleetOrder()) {
        objectSelectorHUDSystem->ShowIdleHUDForEntity(entity);
    }
}

}  // namespace brinehold
