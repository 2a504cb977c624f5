#pragma once

#include <string>
#include <vector>

#include "data/records/enums/BlackMarketState.h"
#include "data/records/enums/CurrencyType.h"
#include "data/records/enums/OrderSlotType.h"
#include "data/records/enums/RarityType.h"
#include "data/records/enums/TradeFleetState.h"
#include "data/records/save/Loot.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"

namespace brinehold {

struct RuntimePlayerCrewMemberData;

/// The black market and what it has on offer.
struct BlackMarketComponent {
    struct BlackMarketItem {
        std::string objectId;
        int requiredReputation = 0;
        /// -1 when there is no limit.
        int amountLeft = 0;
        int slotIndex = 0;
        int cost = 0;
        CurrencyType currencyType = CurrencyType::Soft;
        /// Empty for the grid object's own icon.
        std::string image;
        /// The amount that a gold or gem item grants.
        int rewardValue = 0;
        RarityType rarity = RarityType::Common;
        bool infoRequired = false;
    };

    std::vector<Ref<BlackMarketItem>> items;
    BlackMarketState state = BlackMarketState::Locked;
};

/// The trade fleet: the order that it wants filled and the crate that it gives in return.
struct TradeFleetComponent {
    struct OrderSlot {
        /// An object id or a type id, as `orderSlotType` says.
        std::string id;
        int amount = 0;
        int target = 0;
        int scRewardPerAmount = 0;
        OrderSlotType orderSlotType = OrderSlotType::Object;
        bool rewarded = false;

        int rewardAmount() const { return target * scRewardPerAmount; }
    };

    std::vector<Loot> loot;
    std::vector<Ref<OrderSlot>> orderSlots;
    TradeFleetState state = TradeFleetState::Locked;

    void ForceFill();
};

/// A depot's upgrade, its crew and its next delivery.
struct DepotComponent {
    DateTime StartUpgradingTime;
    bool IsUpgrading = false;
    std::vector<Ref<RuntimePlayerCrewMemberData>> CrewMembers;
    int ExtraSlotsUnlocked = 0;
    DateTime LastDeliveryTime;
    std::vector<Loot> Shipment;
};

}  // namespace brinehold
