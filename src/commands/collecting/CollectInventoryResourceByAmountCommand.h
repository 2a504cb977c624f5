#pragma once

#include "commands/collecting/CollectInventoryResourceCommand.h"

namespace brinehold {

/// "COLLECT_INVENTORY_RESOURCE_BY_AMOUNT": puts an object into the inventory as the amount that it stores.
class CollectInventoryResourceByAmountCommand : public CollectInventoryResourceCommand {
private:
    bool UsesContainerStorageAsAmount() const override { return true; }
};

}  // namespace brinehold
