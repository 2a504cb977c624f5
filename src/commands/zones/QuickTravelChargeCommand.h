#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class FactoryGUI;

/// "QUICK_TRAVEL_CHARGE": announces a gain of quick travels. Nothing keeps count of them.
class QuickTravelChargeCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    Injected<FactoryGUI> factoryGUI;
};

}  // namespace brinehold
