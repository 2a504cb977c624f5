#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/CurrencyType.h"
#include "data/records/enums/RarityType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Something that may fill a slot of a shop tab.
struct ItemShopData {
    std::string objectId;
    /// The tab's id.
    std::string tabType;
    std::string image;
    int slotIndex = 0;
    CurrencyType currencyType = CurrencyType::Soft;
    int cost = 0;
    /// How many are in stock.
    int amounts = 0;
    bool hideAmount = false;
    int weight = 0;
    /// Pirate level.
    int minShipLevel = 0;
    /// The first pirate level without it; 0 for no limit.
    int maxShipLevel = 0;
    bool singlePurchase = false;
    /// Kept out of the draw outside those levels.
    bool showOnlyWhenUnlocked = false;
    std::string lootType;
    /// For display only, like lootProbabilities.
    std::vector<std::pair<RarityType, float>> guaranteedLoot;
    std::vector<std::pair<RarityType, float>> lootProbabilities;

    JSON_RECORD(ItemShopData, objectId, tabType, image, slotIndex,
                (currencyType, "currencyType", JsonField::EnumAsName), cost, amounts, hideAmount, weight, minShipLevel,
                maxShipLevel, singlePurchase, showOnlyWhenUnlocked, lootType, guaranteedLoot, lootProbabilities);
};

TABLE_ROOT(ItemShopDataRoot, ItemShopData);

}  // namespace brinehold
