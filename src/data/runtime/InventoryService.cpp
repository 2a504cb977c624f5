/*
 * Reads and changes the item counts that live inside the player record. Every method reaches them
 * through Stock(), which fetches the record anew and returns a reference into it, so a change is
 * in the record at once and no copy has to be kept in step. Adding and removing write the count
 * first and then announce the item type, so listeners already read the new stock. Spending checks
 * the stock and then takes the items through RemoveItem.
 */
#include "data/runtime/InventoryService.h"

#include <algorithm>
#include <cstdint>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace brinehold {
namespace {

constexpr char InventoryError[] = "Inventory exception";

void AnnounceChange(const std::string& itemType) {
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_ON_INVENTORY_UPDATE, itemType);
}

}  // namespace

const OrderedMap<std::string, int>& InventoryService::GetAllItemQuantities() {
    return Stock();
}

int InventoryService::GetItemQuantity(const std::string& itemType) {
    return Stock().GetOr(itemType);
}

void InventoryService::AddItem(std::string itemType, int quantity) {
    if (quantity < 1) {
        return;
    }
    int& held = Stock()[itemType];
    // Summed in 64 bits because two ints can overflow: 2147483647 held plus 5 stays at 2147483647
    // and does not wrap.
    held = Numbers::SaturateToInt(std::int64_t{held} + quantity);
    AnnounceChange(itemType);
    AnalyticTracker::TrackInventory({{itemType, quantity}}, EARN_TYPE, "");
}

int InventoryService::RemoveItem(std::string itemType, int quantityToRemove) {
    int* held = Stock().TryGet(itemType);
    if (!held) {
        return 0;
    }
    // With 3 held and 5 asked for, 3 are taken and returned.
    const int removed = std::min(quantityToRemove, *held);
    *held = Numbers::SaturateToInt(std::int64_t{*held} - removed);
    // An entry that reaches 0 is dropped, so GetAllItemQuantities does not list it. `held` must
    // not be used after the erase.
    if (*held == 0) {
        Stock().erase(itemType);
    }
    if (removed > 0) {
        AnnounceChange(itemType);
    }
    return removed;
}

void InventoryService::SpendItem(std::string itemType, int quantity, const std::string& targetId) {
    if (quantity < 1) {
        return;
    }
    // Both checks come before the first change, so a refused spend sends no event and no
    // analytics.
    const int* held = Stock().TryGet(itemType);
    if (!held) {
        ErrorReporting::RecordException(
            InventoryError, "Tried to remove an item (" + itemType + ") that did not exist in the inventory");
        return;
    }
    if (*held < quantity) {
        ErrorReporting::RecordException(
            InventoryError, Format("Tried to remove {0} of item({1}) but there was only {2} in the inventory", quantity,
                                   itemType, *held));
        return;
    }
    RemoveItem(itemType, quantity);
    AnalyticTracker::TrackInventory({{itemType, quantity}}, SPENT_TYPE, targetId);
}

OrderedMap<std::string, int>& InventoryService::Stock() {
    return runtimePlayerDataService->GetRuntimePlayerData()->inventoryItemQuantitiesByItemType;
}

}  // namespace brinehold
