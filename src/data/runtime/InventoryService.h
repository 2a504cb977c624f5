#pragma once

#include <string>

#include "platform/core/OrderedMap.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class RuntimePlayerDataService;

/// The player's stock of materials, by item type. It is part of the player record and is saved with that.
class InventoryService {
public:
    static constexpr char EARN_TYPE[] = "earn";
    static constexpr char SPENT_TYPE[] = "spent";

    const OrderedMap<std::string, int>& GetAllItemQuantities();
    int GetItemQuantity(const std::string& itemType);

    void AddItem(std::string itemType, int quantity);
    /// Takes as many as there are, up to the quantity, and says how many. Analytics is not told.
    int RemoveItem(std::string itemType, int quantityToRemove);
    /// Takes the whole quantity or, with a report, nothing. `targetId` is what it was spent on.
    void SpendItem(std::string itemType, int quantity, const std::string& targetId);

private:
    OrderedMap<std::string, int>& Stock();

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
};

}  // namespace brinehold
