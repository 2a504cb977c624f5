#pragma once

#include <string>

#include "data/records/enums/CurrencyType.h"
#include "data/records/enums/RarityType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Something on sale at the black market right now.
struct RuntimeActiveBlackMarketItemData {
    std::string objectId;
    int requiredReputation = 0;
    int amountLeft = 0;
    /// Its slot.
    int index = 0;
    int cost = 0;
    CurrencyType currencyType = CurrencyType::Soft;
    std::string image;
    /// How many one purchase gives.
    int rewardValue = 0;
    RarityType rarity = RarityType::Common;
    bool infoRequired = false;

    JSON_RECORD(RuntimeActiveBlackMarketItemData, objectId, requiredReputation, amountLeft, index, cost, currencyType,
                image, rewardValue, rarity, infoRequired);
};

}  // namespace brinehold
