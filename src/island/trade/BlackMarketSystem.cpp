/*
 * Restocks a market once the player's level has unlocked it and whenever its timer has run out.
 * Each restock draws one item per slot, marks the market as having new items, restarts the timer
 * and announces the change. It works on the live entity when there is one, and otherwise on the
 * saved camp record, so the stock also renews while the market isn't loaded. Until the unlock,
 * level-up and level-load events are listened to, for the first stock and the tutorial.
 */
#include "island/trade/BlackMarketSystem.h"

#include <map>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/shop/BlackMarketItemData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/Contexts.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

namespace {

using MarketItem = BlackMarketComponent::BlackMarketItem;

constexpr char TutorialTrigger[] = "black_market_unlocked";
constexpr char WrongStateError[] = "Black Market: Incorrect State.";

// Turns a content row into a live item. The row's amounts becomes the starting amountLeft, and the
// other values are copied as they are.
Ref<MarketItem> ItemFrom(const Ref<BlackMarketItemData>& row) {
    return MakeRef<MarketItem>(MarketItem{.objectId = row->objectId,
                                          .requiredReputation = row->requiredReputation,
                                          .amountLeft = row->amounts,
                                          .slotIndex = row->slotIndex,
                                          .cost = row->cost,
                                          .currencyType = row->currencyType,
                                          .image = row->image,
                                          .rewardValue = row->rewardValue,
                                          .rarity = row->rarity,
                                          .infoRequired = row->infoRequired});
}

}  // namespace

void BlackMarketSystem::Initialize() {
    // A market that is already unlocked at the start needs no unlock events; Execute alone keeps
    // it stocked.
    if (!IsUnlocked()) {
        EventDispatcherService<int>::Subscribe(this, Constants::EVENT_PIRATE_LEVEL_UP);
        EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
    }
}

void BlackMarketSystem::Execute() {
    // The timer is only read here and set in RestartTimer, not counted down. Zero or less means a
    // restock is due.
    if (!IsUnlocked() || runtimePlayerDataService->GetRuntimePlayerData()->blackMarketRemainingTime > 0) {
        return;
    }
    if (const Ref<GameEntity> market = GetBlackMarketEntity()) {
        RefreshBlackMarket(market);
    } else {
        // With neither an entity nor a record this returns without restarting the timer, so the
        // next Execute tries again.
        UpdateRuntimeGridObjectDataState();
    }
}

void BlackMarketSystem::TearDown() {
    EventDispatcherService<int>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
}

void BlackMarketSystem::Receive(const std::string& /*eventId*/, const int& /*level*/) {
    // The level is read from the progression data rather than from the event, so that data must
    // already hold the new level when the event arrives.
    if (IsUnlocked()) {
        InitialiseBlackMarket();
        // The first stock is given once. Further level-ups would find the market no longer Locked
        // and report an error.
        EventDispatcherService<int>::Unsubscribe(this);
    }
}

void BlackMarketSystem::Receive(const std::string& /*eventId*/, const std::string& levelId) {
    // This subscription outlives the unlock, so loading the camp later in the session notifies the
    // tutorial again.
    if (IsUnlocked() && levelId == Constants::CAMP_LEVEL_ID) {
        tutorialService->Notify(TutorialTrigger);
    }
}

int BlackMarketSystem::BlackMarketUnlockLevel() {
    return dataProvider->GetGameConfig()->tribesPirateLevelUnlock;
}

bool BlackMarketSystem::UnlockLevelReached(int piratePower) {
    // The unlock level itself counts: with a threshold of 12, level 12 passes and 11 does not.
    return piratePower >= BlackMarketUnlockLevel();
}

bool BlackMarketSystem::IsUnlocked() {
    return UnlockLevelReached(runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel);
}

Ref<GameEntity> BlackMarketSystem::GetBlackMarketEntity() const {
    return Contexts::sharedInstance().game.GetEntities(GameMatcher::BlackMarket).FirstOrNone();
}

Ref<RuntimeGridObjectData> BlackMarketSystem::GetBlackMarketRuntimeGridObjectData() {
    return TradeRecords::FindInCamp(*runtimeLevelDataService, Constants::BLACK_MARKET_TYPE_ID);
}

void BlackMarketSystem::InitialiseBlackMarket() {
    // The live entity takes precedence over the record. Both are expected to be Locked at this
    // point; any other state is reported and left untouched, so existing stock isn't overwritten.
    if (const Ref<GameEntity> market = GetBlackMarketEntity()) {
        if (market->blackMarket().state == BlackMarketState::Locked) {
            RefreshBlackMarket(market);
            return;
        }
        ErrorReporting::RecordException(WrongStateError,
                                        Format("Black Market Entity should be currently Locked, actual state: {0}.",
                                               EnumName(market->blackMarket().state)));
        return;
    }
    const Ref<RuntimeGridObjectData> record = GetBlackMarketRuntimeGridObjectData();
    // A missing record is not reported: the update looks it up once more and returns quietly if
    // there is still none.
    if (!record || record->currentBlackMarketState == BlackMarketState::Locked) {
        UpdateRuntimeGridObjectDataState(record);
        return;
    }
    ErrorReporting::RecordException(WrongStateError,
                                    Format("Black Market Grid Object should be currently Locked, actual state: {0}.",
                                           EnumName(record->currentBlackMarketState)));
}

void BlackMarketSystem::RefreshBlackMarket(const Ref<GameEntity>& blackMarketEntity) {
    tutorialService->Notify(TutorialTrigger);
    // Replaces the whole component, so fields not named here go back to their defaults. The items
    // are drawn before the assignment: if the draw throws, the old stock and the timer stay as
    // they were.
    blackMarketEntity->blackMarket() = {.items = GetNewBlackMarketItems(), .state = BlackMarketState::NewItemReady};
    SetGridObjectViewState(blackMarketEntity);
    RestartTimer();
    FireBlackMarketStateUpdateEvent();
}

void BlackMarketSystem::UpdateRuntimeGridObjectDataState(Ref<RuntimeGridObjectData> gridObjectData) {
    // The argument spares a second lookup when the caller already has the record; null means that
    // it is looked up here.
    const Ref<RuntimeGridObjectData> record = gridObjectData ? gridObjectData : GetBlackMarketRuntimeGridObjectData();
    if (!record) {
        return;
    }
    record->currentBlackMarketItemList = GetNewRuntimeBlackMarketItems();
    record->currentBlackMarketState = BlackMarketState::NewItemReady;
    RestartTimer();
    // Stored only after the items and state are both set, so the saved camp holds the two
    // together.
    TradeRecords::StoreCamp(*runtimeLevelDataService);
    FireBlackMarketStateUpdateEvent();
}

void BlackMarketSystem::RestartTimer() {
    runtimePlayerDataService->GetRuntimePlayerData()->blackMarketRemainingTime =
        static_cast<float>(dataProvider->GetGameConfig()->blackMarketRefreshTime);
}

void BlackMarketSystem::SetGridObjectViewState(const Ref<GameEntity>& blackMarketEntity) {
    TradeRecords::ShowMarketState(*blackMarketEntity);
}

void BlackMarketSystem::FireBlackMarketStateUpdateEvent() {
    EventDispatcherService<>::Dispatch(Constants::EVENT_BLACK_MARKET_STATE_CHANGED);
}

TradeRecords::MarketItems BlackMarketSystem::GetNewBlackMarketItems() {
    // Makes a new draw on each call, so the result has to be kept by the caller rather than asked
    // for twice.
    return Lists::Select(GetWeightedBlackMarketItemDataList(), ItemFrom);
}

std::vector<RuntimeActiveBlackMarketItemData> BlackMarketSystem::GetNewRuntimeBlackMarketItems() {
    return TradeRecords::Saved(GetNewBlackMarketItems());
}

BlackMarketSystem::ItemRows BlackMarketSystem::GetWeightedBlackMarketItemDataList() {
    // The map groups rows by slot and keeps the slots in ascending order, whatever order the rows
    // come in. Rows for slots 2, 0, 2 and 1 give three picks, for slots 0, 1 and 2.
    std::map<int, ItemRows> slots;
    for (const Ref<BlackMarketItemData>& row : dataProvider->GetAllBlackMarketItems()) {
        slots[row->slotIndex].push_back(row);
    }
    ItemRows selected;
    for (const auto& [slotIndex, rows] : slots) {
        const int totalWeight = Lists::Sum(rows, [](const auto& row) { return row->weight; });
        const Ref<BlackMarketItemData> pick = SelectWeightedBlackMarketItem(rows, totalWeight);
        if (!pick) {
            // One slot without a pick abandons the whole restock, so a partly filled list is never
            // returned.
            throw ContentError(Format("Unable to select an item for the black market at slot index {0}", slotIndex));
        }
        selected.push_back(pick);
    }
    return selected;
}

Ref<BlackMarketItemData> BlackMarketSystem::SelectWeightedBlackMarketItem(const ItemRows& slotItems,
                                                                          int accumulatedWeight) {
    const int draw = Random::Range(0, accumulatedWeight + 1);
    int runningWeight = 0;
    for (const Ref<BlackMarketItemData>& row : slotItems) {
        // Stops at the first row whose running total reaches the draw. Weights 2, 3 and 5 give
        // totals of 2, 5 and 10, so a draw of 4 picks the second row and a draw of 6 the third.
        runningWeight += row->weight;
        if (runningWeight >= draw) {
            return row;
        }
    }
    // No running total reached the draw; the caller turns this into a ContentError that names the
    // slot.
    return nullptr;
}

}  // namespace brinehold
