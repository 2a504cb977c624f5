#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class CurrencyPanelSystem;
class RuntimeCurrencyDataService;

/// "REWARD_PLANS": grants the plans with which depots are rebuilt.
class RewardPlansCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    Injected<CurrencyPanelSystem> currencyPanelSystem;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
};

}  // namespace brinehold
