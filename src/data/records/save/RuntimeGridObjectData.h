#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/enums/BlackMarketState.h"
#include "data/records/enums/OrderListState.h"
#include "data/records/enums/TradeFleetState.h"
#include "data/records/save/Loot.h"
#include "data/records/save/OrderData.h"
#include "data/records/save/RuntimeActiveBlackMarketItemData.h"
#include "data/records/save/RuntimeOrderData.h"
#include "data/records/save/RuntimeOrderSlotData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One object on a saved island or deck. Past its type id, an object uses only the members of the features it has.
struct RuntimeGridObjectData {
    int x = 0;
    int y = 0;
    std::string id;
    std::uint64_t uniqueId = 0;
    std::string typeId;

    // Its timer, in seconds.
    bool timedCommEnabled = false;
    float remainingTime = 0;
    float maxTime = 0;

    // Its order.
    std::optional<std::vector<RuntimeOrderData>> orderList;
    OrderListState currentOrderState = OrderListState::Order;
    float completionTime = 0;
    bool hasPurchased = false;

    // The trade fleet.
    std::optional<std::vector<Loot>> currentTradeFleetLoot;
    std::optional<std::vector<RuntimeOrderSlotData>> currentTradeFleetOrderSlotList;
    TradeFleetState currentTradeFleetState = TradeFleetState::Locked;

    // Containers and chests.
    /// A 0 is not written, so an empty container comes back as -1.
    int containedAmount = -1;
    std::string lootId;
    std::optional<std::vector<Loot>> remainingLoot;

    // Upgrades.
    int level = 0;
    DateTime startUpgradeTime;
    bool isUpgrading = false;
    int upgradeDuration = 0;
    std::optional<OrderData> currentOrder;
    bool isEvolving = false;

    // Depots.
    std::vector<Ref<RuntimePlayerCrewMemberData>> crewMembers;
    int extraSlotsUnlocked = 0;
    DateTime lastDeliveryTime;
    std::vector<Loot> shipment;

    // The black market.
    std::optional<std::vector<RuntimeActiveBlackMarketItemData>> currentBlackMarketItemList;
    BlackMarketState currentBlackMarketState = BlackMarketState::Locked;

    // Dead land and short-lived objects.
    /// What healing the land uncovers.
    std::string deadLandContainedGridObject;
    bool isSessionVolatile = false;
    /// The launch during which it was saved.
    int sessionNumber = 0;

    JSON_RECORD(RuntimeGridObjectData, x, y, id, uniqueId, typeId, timedCommEnabled, remainingTime, maxTime, orderList,
                currentOrderState, completionTime, hasPurchased, currentTradeFleetLoot, currentTradeFleetOrderSlotList,
                currentTradeFleetState, containedAmount, lootId, remainingLoot, level, startUpgradeTime, isUpgrading,
                upgradeDuration, currentOrder, isEvolving, crewMembers, extraSlotsUnlocked, lastDeliveryTime, shipment,
                currentBlackMarketItemList, currentBlackMarketState, deadLandContainedGridObject, isSessionVolatile,
                sessionNumber);
};

}  // namespace brinehold
