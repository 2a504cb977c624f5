/*
 * Answers the shop's questions from the static tables: which tabs are open, which item fills a
 * slot and which premium product belongs to an id. Tab requests narrow in steps, first by pirate
 * level, then by where the player is, and the pick of a single tab works on what remains. Tabs and
 * offers are worked out anew on each call, because they depend on the player's state and stored
 * purchases. A table that is not loaded throws, while a single-row lookup without a match gives
 * null.
 */
#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/StaticTables.h"
#include "data/records/common/WeightedDraw.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/shop/BlackMarketItemData.h"
#include "data/records/shop/ItemShopData.h"
#include "data/records/shop/ItemShopTabData.h"
#include "data/records/shop/PremiumItemShopData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/store/DatabaseService.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

/// A window of the shop tables ends just before `end`, or never when that is 0.
bool InLevelWindow(int level, int start, int end) {
    // With start 5 and end 10, levels 5 to 9 pass and 10 does not; with end 0, 5 and everything
    // above it pass.
    return start <= level && (end == 0 || level < end);
}

}  // namespace

std::vector<Ref<ItemShopTabData>> DataProviderSystem::GetItemShopTabsData() {
    const auto& tabs = tables->Rows<ItemShopTabDataRoot>(Constants::DB_KEY_ITEM_SHOP_TAB_DATA_ROOT);
    const int level = PirateLevel();
    return Lists::Where(
        tabs, [&](const auto& tab) { return InLevelWindow(level, tab->minPiratePower, tab->maxPiratePower); });
}

// Ignores the level window and the player's whereabouts, so it also finds tabs that are closed at
// the moment.
Ref<ItemShopTabData> DataProviderSystem::GetItemShopTabData(const std::string& tabId) {
    return tables->Find<ItemShopTabDataRoot>(Constants::DB_KEY_ITEM_SHOP_TAB_DATA_ROOT, &ItemShopTabData::tabId, tabId);
}

std::vector<Ref<ItemShopTabData>> DataProviderSystem::TabsOpenHere() {
    const std::string levelId = runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId;
    const Ref<LevelDetailsData> level = GetLevelDetailsData(levelId);
    // The flags read below need a row, so an unknown level stops here with its id in the message.
    if (!level) {
        throw ContentError(Format("The current level \"{0}\" has no level details.", levelId));
    }
    // In a zone or an arena only tabs marked showInZone remain; anywhere else the level window
    // alone decides.
    const bool atSea = level->isZone || level->isArena;
    return Lists::Where(GetItemShopTabsData(), [&](const auto& tab) { return !atSea || tab->showInZone; });
}

Ref<ItemShopTabData> DataProviderSystem::GetFirstItemShopTabDataAvailable(bool premium) {
    return Lists::FindFirst(TabsOpenHere(), [&](const auto& tab) { return !premium || tab->isPremium; });
}

// The caller picks the flag to test through a member pointer. When no open tab carries it, the
// first open premium tab stands in, and the result is null if there is none of those either.
Ref<ItemShopTabData> DataProviderSystem::FirstTabOrPremium(bool ItemShopTabData::*role) {
    const Ref<ItemShopTabData> found = Lists::FindFirst(TabsOpenHere(), [&](const auto& tab) { return (*tab).*role; });
    return found ? found : GetFirstItemShopTabDataAvailable(/*premium=*/true);
}

Ref<ItemShopTabData> DataProviderSystem::GetFirstItemShopSCTabDataAvailable() {
    return FirstTabOrPremium(&ItemShopTabData::isSCTab);
}

Ref<ItemShopTabData> DataProviderSystem::GetFirstItemShopHCTabDataAvailable() {
    return FirstTabOrPremium(&ItemShopTabData::isHCTab);
}

Ref<ItemShopTabData> DataProviderSystem::GetLandingTabData() {
    return FirstTabOrPremium(&ItemShopTabData::isLanding);
}

Ref<ItemShopData> DataProviderSystem::GetItemShopData(const std::string& objectId, const std::string& tabId) {
    const auto& items = tables->Rows<ItemShopDataRoot>(Constants::DB_KEY_ITEM_SHOP_DATA_ROOT);
    // Both ids must match, since the object id alone does not settle the tab. An empty id on
    // either side matches nothing.
    return Lists::FindFirst(Lists::Where(items, Having(&ItemShopData::objectId, objectId)),
                            Having(&ItemShopData::tabType, tabId));
}

Ref<ItemShopData> DataProviderSystem::GetWeightedItemShopDataForTabType(int slotIndex, const std::string& tabType) {
    const auto& items = tables->Rows<ItemShopDataRoot>(Constants::DB_KEY_ITEM_SHOP_DATA_ROOT);
    const int level = PirateLevel();
    // Reads the level captured above, so every candidate of one draw is judged against the same
    // level.
    const auto canBeOffered = [&](const Ref<ItemShopData>& item) {
        if (item->slotIndex != slotIndex) {
            return false;
        }
        // Items without showOnlyWhenUnlocked skip the window and are offered at any level.
        if (item->showOnlyWhenUnlocked && !InLevelWindow(level, item->minShipLevel, item->maxShipLevel)) {
            return false;
        }
        // A single-purchase item stays on offer until its flag is stored as true; a missing flag
        // counts as not bought. The key holds only the object id, so one purchase withdraws the
        // item from every tab.
        return !item->singlePurchase || !database->Get<bool>(Constants::DB_KEY_PURCHASE_PREFIX + item->objectId, false);
    };
    // Filtering by tab comes first, which spares the other tabs' items the purchase lookup.
    return DrawByWeight(Lists::Where(Lists::Where(items, Having(&ItemShopData::tabType, tabType)), canBeOffered));
}

// The reference points into the loaded table and does not keep it alive, so copy what must outlast
// a reload.
const std::vector<Ref<PremiumItemShopData>>& DataProviderSystem::GetAllPremiumItemShopData() {
    return tables->Rows<PremiumItemShopDataRoot>(Constants::DB_KEY_PREMIUM_ITEM_SHOP_DATA_ROOT);
}

// This table's one index is built on objectId, so lookups by any other member must scan instead.
Ref<PremiumItemShopData> DataProviderSystem::GetPremiumItemShopData(const std::string& objectId) {
    return tables->Find<PremiumItemShopDataRoot>(Constants::DB_KEY_PREMIUM_ITEM_SHOP_DATA_ROOT,
                                                 &PremiumItemShopData::objectId, objectId);
}

Ref<PremiumItemShopData> DataProviderSystem::GetPremiumItemShopDataByObjectId(const std::string& objectId) {
    return GetPremiumItemShopData(objectId);
}

Ref<PremiumItemShopData> DataProviderSystem::GetPremiumItemShopDataByBundleId(const std::string& bundleId) {
    return tables->Scan<PremiumItemShopDataRoot>(Constants::DB_KEY_PREMIUM_ITEM_SHOP_DATA_ROOT,
                                                 &PremiumItemShopData::bundleId, bundleId);
}

std::vector<Ref<PremiumItemShopData>> DataProviderSystem::GetAllPremiumItemsShopDataByBundleId(
    const std::string& bundleId) {
    return tables->ScanAll<PremiumItemShopDataRoot>(Constants::DB_KEY_PREMIUM_ITEM_SHOP_DATA_ROOT,
                                                    &PremiumItemShopData::bundleId, bundleId);
}

// Scans without the index, and an empty id gives null rather than the first product that has no
// such id.
Ref<PremiumItemShopData> DataProviderSystem::GetPremiumItemShopDataByGoogleBundleId(const std::string& googleBundleId) {
    return tables->Scan<PremiumItemShopDataRoot>(Constants::DB_KEY_PREMIUM_ITEM_SHOP_DATA_ROOT,
                                                 &PremiumItemShopData::googleBundleId, googleBundleId);
}

Ref<PremiumItemShopData> DataProviderSystem::GetPremiumItemShopDataByAppleBundleId(const std::string& appleBundleId) {
    return tables->Scan<PremiumItemShopDataRoot>(Constants::DB_KEY_PREMIUM_ITEM_SHOP_DATA_ROOT,
                                                 &PremiumItemShopData::appleBundleId, appleBundleId);
}

const std::vector<Ref<BlackMarketItemData>>& DataProviderSystem::GetAllBlackMarketItems() {
    return tables->Rows<BlackMarketItemDataRoot>(Constants::DB_KEY_BLACK_MARKET_ITEM_DATA_ROOT);
}

}  // namespace brinehold
