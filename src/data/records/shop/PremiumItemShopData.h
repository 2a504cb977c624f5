#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/PremiumItemType.h"
#include "data/records/enums/StoreProductType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// An offer sold for real money. Its title and description are terms.
struct PremiumItemShopData {
    std::string objectId;
    int slotIndex = 0;
    /// The product's id, followed by its ids in the two stores.
    std::string bundleId;
    std::string googleBundleId;
    std::string appleBundleId;
    std::string tabType;
    StoreProductType storeProductType = StoreProductType::Consumable;
    PremiumItemType premiumItemType = PremiumItemType::HardCurrency;
    float dollarsValue = 0;
    int amount = 0;
    std::string amountIcon;
    /// An object or loot id.
    std::string rewardedItem;
    bool singlePurchase = false;
    std::string title;
    std::string description;
    std::string image;
    std::string price;
    /// The view. Tables call it "template".
    std::string viewTemplate;

    JSON_RECORD(PremiumItemShopData, objectId, slotIndex, bundleId, googleBundleId, appleBundleId, tabType,
                storeProductType, (premiumItemType, "premiumItemType", JsonField::EnumAsName), dollarsValue, amount,
                amountIcon, rewardedItem, singlePurchase, title, description, image, price, (viewTemplate, "template"));
};

TABLE_ROOT(PremiumItemShopDataRoot, PremiumItemShopData);

}  // namespace brinehold
