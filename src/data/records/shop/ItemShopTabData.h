#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One tab of the shop.
struct ItemShopTabData {
    std::string tabId;
    /// Sells for real money.
    bool isPremium = false;
    /// The shop opens on it.
    bool isLanding = false;
    /// Where a player short of gems is sent.
    bool isHCTab = false;
    /// Where a player short of gold is sent.
    bool isSCTab = false;
    /// Open at sea too.
    bool showInZone = false;
    std::string icon;
    std::string tabBacking;
    std::string shopBacking;
    /// Pirate level.
    int minPiratePower = 0;
    /// The first pirate level without it; 0 for no limit.
    int maxPiratePower = 0;
    /// Seconds.
    int refreshTime = 0;
    /// Gems.
    int refreshCost = 0;
    int maxSlots = 0;

    JSON_RECORD(ItemShopTabData, tabId, isPremium, isLanding, isHCTab, isSCTab, showInZone, icon, tabBacking,
                shopBacking, minPiratePower, maxPiratePower, refreshTime, refreshCost, maxSlots);
};

TABLE_ROOT(ItemShopTabDataRoot, ItemShopTabData);

}  // namespace brinehold
