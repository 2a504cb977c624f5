#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/enums/StoreProductType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A completed store purchase that the game has not handled yet, as the purchase journal keeps it.
struct PurchaseInfo {
    std::string ProductId;
    brinehold::StoreProductType StoreProductType = brinehold::StoreProductType::Consumable;
    std::string LocalizedPriceString;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;
    std::string TransactionId;
    std::string Receipt;

    JSON_RECORD(PurchaseInfo, ProductId, StoreProductType, LocalizedPriceString, LocalizedTitle, LocalizedDescription,
                IsoCurrencyCode, LocalizedPrice, TransactionId, Receipt);
};

/// The whole journal, in the order of completion. The list is absent when the journal is empty.
struct PurchaseDataRoot {
    std::optional<std::vector<PurchaseInfo>> purchaseInfoList;

    JSON_RECORD(PurchaseDataRoot, purchaseInfoList);
};

}  // namespace brinehold
