#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class FactoryGUI;
class RuntimeCurrencyDataService;
struct GridObjectData;

/// Turns an object into gold or gems: as many as the count says, or else the object's price.
class CollectCurrencyCommand : public BaseCommand {
protected:
    virtual int PriceOf(const GridObjectData& object) const = 0;
    virtual void Gain(const CommandArguments& run, int amount) = 0;

    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<FactoryGUI> factoryGui;

private:
    /// Only takes the object off the grid, so that the save that comes with the gain leaves it out.
    void ExecuteHeadCommand(const CommandArguments& run) override;
    void ExecuteBodyCommand(const CommandArguments& run) override;
};

}  // namespace brinehold
