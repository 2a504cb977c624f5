#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/CurrencyType.h"
#include "data/records/enums/RarityType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Something that the black market may have in stock.
struct BlackMarketItemData {
    std::string objectId;
    int slotIndex = 0;
    CurrencyType currencyType = CurrencyType::Soft;
    int cost = 0;
    /// How many times it can be bought.
    int amounts = 0;
    int weight = 0;
    int requiredReputation = 0;
    std::string image;
    /// How many one purchase gives.
    int rewardValue = 0;
    RarityType rarity = RarityType::Common;
    /// Has an info button.
    bool infoRequired = false;

    JSON_RECORD(BlackMarketItemData, objectId, slotIndex, (currencyType, "currencyType", JsonField::EnumAsName), cost,
                amounts, weight, requiredReputation, image, rewardValue, rarity, infoRequired);
};

TABLE_ROOT(BlackMarketItemDataRoot, BlackMarketItemData);

}  // namespace brinehold
