/*
 * Runs the trade fleet through its cycle of cooldown, visit and new order, with one saved timer
 * that serves both the cooldown and the visit. UpdateState, called by Execute and by the level
 * events, acts when the timer has run out: a fleet in cooldown arrives, and one in another state
 * gets a fresh order and goes into cooldown. At home the change is made on the entity and shown;
 * elsewhere it is made on the saved grid object and stored. GetSlots, GetTargetAmount and GetLoot
 * draw the next order from the configuration and the pirate level.
 */
#include "island/trade/TradeFleetSystem.h"

#include <algorithm>
#include <utility>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/TradeFleetLootData.h"
#include "data/records/economy/TradeFleetOrderData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/Contexts.h"
#include "entities/factory/FactorySteps.h"
#include "island/grid/Occupants.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/scene/animation/Animator.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

namespace {

bool IsFull(const Ref<TradeFleetComponent::OrderSlot>& slot) {
    return slot->amount >= slot->target;
}

void ChangeLook(GameEntity& fleet, std::string_view viewState, std::string_view animation) {
    FactorySteps::SetViewState(fleet, viewState);
    if (const Handle<Animator> animator = fleet.viewObject()->GetScriptInChildren<Animator>()) {
        animator->SetTrigger(animation);
    }
}

void ShowState(const GameEntity& fleet) {
    const TradeFleetState state = fleet.tradeFleet().state;
    const bool isInPort = state == TradeFleetState::Order || state == TradeFleetState::CompleteReady;
    Occupants::ShowChild(fleet, TradeFleetSystem::GRID_OBJECT_LOCKED_STATE, state == TradeFleetState::Locked);
    Occupants::ShowChild(fleet, TradeFleetSystem::GRID_OBJECT_ACTIVE_STATE, isInPort);
    Occupants::ShowChild(fleet, TradeFleetSystem::GRID_OBJECT_COOLDOWN_STATE, state == TradeFleetState::Cooldown);
}

}  // namespace

void TradeFleetSystem::Awake() {
    EventDispatcherService<int>::Subscribe(this, Constants::EVENT_PIRATE_LEVEL_UP);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
}

void TradeFleetSystem::Execute() {
    UpdateState(false);
}

void TradeFleetSystem::Receive(const std::string& /*eventId*/, const int& /*level*/) {
    UpdateState(true);
}

void TradeFleetSystem::Receive(const std::string& /*eventId*/, const std::string& /*levelId*/) {
    UpdateState(true);
}

int TradeFleetSystem::PirateLevel() {
    return runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
}

// Returns the saved field itself, so callers change the player's data through it.
float& TradeFleetSystem::RemainingTime() {
    return runtimePlayerDataService->GetRuntimePlayerData()->tradeFleetRemainingTime;
}

bool TradeFleetSystem::IsTradeFleetUnlocked() {
    return PirateLevel() >= dataProvider->GetGameConfig()->tradeFleetPirateLevelUnlock;
}

bool TradeFleetSystem::IsTradeFleetActive() {
    return IsTradeFleetUnlocked() && CurrentFleet().state != TradeFleetState::Cooldown;
}

bool TradeFleetSystem::IsTradeFleetOrderComplete() {
    return IsTradeFleetUnlocked() && Lists::All(CurrentFleet().orderSlots, IsFull);
}

Ref<GameEntity> TradeFleetSystem::GetTradeFleetEntity() const {
    constexpr Matcher Fleet = GameMatcher::AllOf(GameMatcher::View, GameMatcher::ObjectData, GameMatcher::TradeFleet);
    return Contexts::sharedInstance().game.GetEntities(Fleet).FirstOrNone();
}

Ref<RuntimeGridObjectData> TradeFleetSystem::GetTradeFleetRuntimeGridObjectData() {
    return TradeRecords::FindInCamp(*runtimeLevelDataService, Constants::TRADE_FLEET_TYPE_ID);
}

// Null on another island even if a fleet entity still exists, which sends UpdateState to the saved
// record.
Ref<GameEntity> TradeFleetSystem::FleetAtHome() {
    const bool isHome = runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId == Constants::CAMP_LEVEL_ID;
    return isHome ? GetTradeFleetEntity() : nullptr;
}

// The component is returned by value, so a state set on the result is lost. Without a record a
// default one stands in.
TradeFleetComponent TradeFleetSystem::CurrentFleet() {
    if (const Ref<GameEntity> entity = FleetAtHome()) {
        return entity->tradeFleet();
    }
    const Ref<RuntimeGridObjectData> record = GetTradeFleetRuntimeGridObjectData();
    return record ? TradeRecords::ReadTradeFleet(*record) : TradeFleetComponent();
}

void TradeFleetSystem::UpdateState(bool updateGridObjectState) {
    const Ref<GameEntity> entity = FleetAtHome();
    const bool isUnlocked = IsTradeFleetUnlocked();
    if (isUnlocked && entity) {
        tutorialService->Notify(TUTORIAL_TRIGGER);
    }
    if (isUnlocked && RemainingTime() <= 0) {
        if (entity) {
            UpdateEntityState(entity);
            // The badge takes the card's place at once, so the view stays put: sent to the card, it left the camp's
            // opening view, or wherever the player was, for the sea off the pier, with the port under the bottom bar.
            objectSelectorHUDSystem->ShowSelectedHUDForEntity(entity, /*moveCamera=*/false, /*forceMoveCamera=*/false);
            objectSelectorHUDSystem->ShowIdleHUDForEntity(entity);
        } else {
            UpdateRuntimeGridObjectDataState();
        }
    }
    if (updateGridObjectState && entity) {
        ShowState(*entity);
    }
}

void TradeFleetSystem::UpdateEntityState(const Ref<GameEntity>& entity) {
    // A Locked fleet takes the second branch too: the first time it is found unlocked with the
    // timer run out, it gets an order and starts a cooldown, not a visit.
    if (entity->tradeFleet().state == TradeFleetState::Cooldown) {
        Arrive(entity->tradeFleet());
        ChangeLook(*entity, GRID_OBJECT_ACTIVE_STATE, ANIMATOR_READY_TRIGGER);
    } else {
        Expire(entity->tradeFleet());
        UpdateEntityOrder(entity);
    }
}

void TradeFleetSystem::UpdateRuntimeGridObjectDataState() {
    const Ref<RuntimeGridObjectData> record = GetTradeFleetRuntimeGridObjectData();
    if (!record) {
        return;
    }
    TradeFleetComponent fleet = TradeRecords::ReadTradeFleet(*record);
    if (fleet.state == TradeFleetState::Cooldown) {
        Arrive(fleet);
        // Arrive worked on a local copy, so the new state must be written back. The other branch
        // changes the record directly.
        record->currentTradeFleetState = fleet.state;
    } else {
        Expire(fleet);
        UpdateRuntimeGridObjectDataOrder(*record);
    }
    TradeRecords::StoreCamp(*runtimeLevelDataService);
}

// Overdue time is charged to the visit. With a visit of 600, a timer at -30 becomes 570; at -700
// it becomes -100, and the next UpdateState ends the visit at once.
void TradeFleetSystem::Arrive(TradeFleetComponent& fleet) {
    fleet.state = TradeFleetState::Order;
    // The visit began when the cooldown ran out, which may have been while the game was closed.
    RemainingTime() += static_cast<float>(dataProvider->GetGameConfig()->tradeFleetActiveTime);
    // Reported after the timer is topped up, so that the time sent is what is left of the visit.
    Track("appear", fleet);
}

// Cooldown must not get here, and the callers branch it off first; it throws, as does an unknown
// value. A complete order whose timer runs out is replaced without the expired report.
void TradeFleetSystem::Expire(const TradeFleetComponent& fleet) {
    if (fleet.state == TradeFleetState::Order) {
        Track("expired", fleet);
    } else if (fleet.state != TradeFleetState::Locked && fleet.state != TradeFleetState::CompleteReady) {
        throw ArgumentError(Format("The trade fleet's state {0} is out of range.", static_cast<int>(fleet.state)));
    }
}

void TradeFleetSystem::UpdateEntityOrder(const Ref<GameEntity>& entity) {
    // The next order is drawn when the fleet leaves, so a level gained during the cooldown does
    // not change it.
    entity->tradeFleet() = {.loot = GetLoot(), .orderSlots = GetSlots(), .state = TradeFleetState::Cooldown};
    RestartCooldown();
    ChangeLook(*entity, GRID_OBJECT_COOLDOWN_STATE, ANIMATOR_COMPLETE_TRIGGER);
}

void TradeFleetSystem::UpdateRuntimeGridObjectDataOrder(RuntimeGridObjectData& record) {
    record.currentTradeFleetOrderSlotList = GetRuntimeSlots();
    record.currentTradeFleetLoot = GetLoot();
    record.currentTradeFleetState = TradeFleetState::Cooldown;
    RestartCooldown();
}

void TradeFleetSystem::RestartCooldown() {
    // Assigned, unlike the visit in Arrive: any overdue time is dropped and the cooldown runs in
    // full from now.
    RemainingTime() = static_cast<float>(dataProvider->GetGameConfig()->tradeFleetCooldownTime);
}

TradeRecords::Slots TradeFleetSystem::GetSlots() {
    TradeRecords::Slots slots;
    int budget = GetAmountOfSlots();
    const auto addSlots = [&](const TradeFleetOrderData& order, const auto& entries, OrderSlotType type) {
        for (const std::pair<std::string, int>& entry : entries) {
            // An id gets one slot at most, which keeps FindSlot, a lookup by id, unambiguous.
            if (budget > 0 && !Lists::Any(slots, [&](const auto& slot) { return slot->id == entry.first; })) {
                slots.push_back(GetSlot(entry.first, entry.second, order, type));
                --budget;
            }
        }
    };
    std::vector<std::string> excluded;
    // A trace with a budget of 3: the first order brings two new ids and leaves 1. The second
    // holds one of them again and two more; the repeat is skipped, the first new id takes the last
    // place and the other is dropped.
    while (budget > 0) {
        const auto order = dataProvider->GetWeightedTradeFleetOrderData(PirateLevel(), budget, excluded);
        if (!order) {
            break;
        }
        // Excluding the drawn order matters for more than variety: one whose ids are all taken
        // leaves the budget unchanged, and drawing it again and again would keep the loop running.
        excluded.push_back(order->id);
        Lists::AddRange(excluded, order->ignoreIds);
        addSlots(*order, order->objectOrderList, OrderSlotType::Object);
        addSlots(*order, order->typeOrderList, OrderSlotType::Type);
    }
    return slots;
}

std::vector<RuntimeOrderSlotData> TradeFleetSystem::GetRuntimeSlots() {
    return TradeRecords::Saved(GetSlots());
}

int TradeFleetSystem::GetAmountOfSlots() {
    int amount = 0;
    // The steps must be in ascending order of level because the last one reached wins. With 1 slot
    // from level 1, 2 from 5 and 3 from 10, level 7 gives 2. Below the lowest step it is 0 and the
    // order has no slots.
    const auto steps = Lists::OrderBy(dataProvider->GetGameConfig()->tradeFleetSlots, &std::pair<int, int>::first);
    for (const auto& [level, slots] : steps) {
        if (level <= PirateLevel()) {
            amount = slots;
        }
    }
    return amount;
}

Ref<TradeFleetSystem::OrderSlot> TradeFleetSystem::GetSlot(const std::string& id, int baseAmount,
                                                           const TradeFleetOrderData& order, OrderSlotType type) {
    const int gold = Lists::FindFirst(order.scRewardPerAmount, [&](const auto& pay) { return pay.first == id; }).second;
    return MakeRef<OrderSlot>(OrderSlot{
        .id = id, .target = GetTargetAmount(id, baseAmount, gold), .scRewardPerAmount = gold, .orderSlotType = type});
}

int TradeFleetSystem::GetTargetAmount(const std::string& orderId, int baseAmount, int goldReward) {
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    Log::Info(
        Format("TRADEFLEETREQUIREMENT= orderId: {0}, baseAmount: {1}, goldReward: {2}, "
               "NormalizationFactor: {3}, PirateLevelFactor: {4}, PirateLevel: {5}",
               orderId, baseAmount, goldReward, config->tradeFleetNormalizationFactor,
               config->tradeFleetPirateLevelFactor, PirateLevel()));
    // Checked before the division below. The log line comes first, so the id is on record when
    // this throws.
    if (goldReward == 0) {
        throw ContentError("Gold Reward cannot be 0");
    }
    // The lower the gold per piece, the more pieces are asked. With a normalization factor of 100,
    // 20 gold, a level factor of 0.1 and level 8, cheapness is 5 and extra 4, so a base of 3
    // becomes 7. At 50 gold extra is 1.6, rounds to 2, and the target is 5.
    const float cheapness = static_cast<float>(config->tradeFleetNormalizationFactor) / static_cast<float>(goldReward);
    const float extra = cheapness * config->tradeFleetPirateLevelFactor * static_cast<float>(PirateLevel());
    // At least 1, since a target of 0 would be full before anything is loaded.
    return std::max(baseAmount + Numbers::RoundToInt(extra), 1);
}

std::vector<Loot> TradeFleetSystem::GetLoot() {
    const Ref<TradeFleetLootData> cargo = dataProvider->GetTradeFleetLootData(PirateLevel());
    if (!cargo) {
        return {};
    }
    return rewardService->BuildLootFromData(dataProvider->GetLootData(cargo->id), cargo->multiplier);
}

void TradeFleetSystem::Track(const std::string& type, const TradeFleetComponent& fleet,
                             const std::string& loadedItemId) {
    AnalyticTracker::Amounts required;
    for (const Ref<OrderSlot>& slot : fleet.orderSlots) {
        required[slot->id] = slot->target;
    }
    AnalyticTracker::Amounts rewards;
    for (const Loot& loot : fleet.loot) {
        // Summed, so that loot naming the same object twice is reported whole: 10 and 5 give 15.
        // Slot ids are unique within an order drawn by GetSlots, so the targets above are simply
        // assigned.
        rewards[loot.objectId] += loot.amount;
    }
    AnalyticTracker::TrackTradeFleet(type, required, Lists::Count(fleet.orderSlots, IsFull), RemainingTime(),
                                     loadedItemId, rewards);
}

}  // namespace brinehold
