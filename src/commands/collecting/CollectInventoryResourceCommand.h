#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class ItemTypeViewHelper;

/// "COLLECT_INVENTORY_RESOURCE": puts an object into the inventory, at the worth of its tier.
class CollectInventoryResourceCommand : public BaseCommand {
protected:
    virtual bool UsesContainerStorageAsAmount() const { return false; }

private:
    void ExecuteHeadCommand(const CommandArguments& /*run*/) override {}
    void ExecuteBodyCommand(const CommandArguments& run) override;

    Injected<ItemTypeViewHelper> itemTypeViewHelper;
};

}  // namespace brinehold
